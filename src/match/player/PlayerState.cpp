/*
 * Turns the positions and velocities of two players into three coarse readings, refreshed in each
 * physics step. Distances are signed, and positive while pc stands to the left of its opponent.
 * The action may carry over from the step before, while the other two are worked out afresh.
 */
#include "match/player/PlayerState.h"

#include <array>

#include "match/player/PlayerController.h"

namespace dunkora {
namespace {

using Location = PlayerState::Location;
using Momentum = PlayerState::Momentum;

constexpr float kMovingSpeed = 1.5f;
/// A jump is over once the player has stood this long.
constexpr float kLandingTime = 0.05f;

Location LocationAt(float inFront) {
    struct Band {
        float from;
        Location location;
    };
    constexpr std::array<Band, 5> kBands{{{7, Location::VeryFarInFrontOfBall},
                                          {4, Location::FarInFrontOfBall},
                                          {1, Location::DirectlyInFrontOfBall},
                                          {-1, Location::DirectlyOnTopOfBall},
                                          {-5, Location::DirectlyBehindBall}}};
    // The bands fall from high to low and the first one reached wins: 4.5 is FarInFrontOfBall, -1
    // is still DirectlyOnTopOfBall, and below -5 nothing matches.
    for (const Band& band : kBands)
        if (inFront >= band.from) return band.location;
    return Location::FarBehindBall;
}

Momentum MomentumAt(float speedTowardBall) {
    if (std::abs(speedTowardBall) < kMovingSpeed) return Momentum::None;
    return speedTowardBall > 0 ? Momentum::MovingToBall : Momentum::MovingAwayFromBall;
}

}  // namespace

void PlayerState::FixedUpdate() {
    const float inFront = pc->opponent->X() - pc->X();
    currentLocation = LocationAt(inFront);
    // The sign flips with the side, so positive means closing in from either one.
    currentMomentum = MomentumAt(inFront >= 0 ? pc->Velocity().x : -pc->Velocity().x);
    currentAction = ReadAction();
}

PlayerState::Action PlayerState::ReadAction() const {
    if (pc->springing) return Action::WindingUpJump;
    if (pc->timeOnGround >= kLandingTime) return Action::None;
    const float rise = pc->Velocity().y;
    // With no vertical speed, as at the exact top of a jump, there is no direction to read, so the
    // last action stands.
    if (rise == 0) return currentAction;
    return rise > 0 ? Action::JumpingOnTheWayUp : Action::JumpingOnTheWayDown;
}

}  // namespace dunkora
