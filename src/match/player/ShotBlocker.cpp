/*
 * Deflects a shot that enters the trigger box of a player who is off the ground. FixedUpdate sizes
 * the box, which changes near the hoop that the player defends; OnTriggerEnter picks out the balls
 * that may be blocked; Block then sets the new velocity and hands over to Celebrate for sound,
 * statistics and vibration. Block also marks the ball as blocked, which keeps it from being
 * blocked twice.
 */
#include "match/player/ShotBlocker.h"

#include <array>

#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/model/Stats.h"
#include "match/commentary/VoiceOvers.h"
#include "match/court/Ball.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "match/player/Shooter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "presentation/look/BallVisual.h"

namespace dunkora {
namespace {

constexpr float kWideWithin = 1;
constexpr Vec2 kWideBoxForPerson{0.55f, 1.05f};
constexpr Vec2 kWideBoxForComputer{0.2f, 0.95f};

/// How much of the blocker's own velocity the ball takes on.
constexpr Vec2 kBlockerShare{0.75f, 0.25f};
constexpr float kSlowestSwat = 1.75f;
constexpr float kBlockedDunkLift = 15;

/// Factors on the ball's velocity. One that leaves it going the same way is a tip.
Vec2 RollDeflection(bool shooterIsComputer) {
    struct Outcome {
        int fromRoll;
        Vec2 factor;
    };
    constexpr std::array<Outcome, 5> kOutcomes{{{76, {-0.65f, 1.35f}},
                                                {61, {-0.3f, 1.25f}},
                                                {46, {-0.35f, 1.25f}},
                                                {31, {-0.15f, 1.25f}},
                                                {16, {0.15f, 1.4f}}}};
    constexpr Vec2 kBrushOnComputer{0.35f, 1.35f};
    constexpr Vec2 kBrushOnPerson{0.75f, 1.35f};

    const int roll = Random::Int(0, 100);
    // The first bound reached wins, so the table must stay in order from high to low. A roll of 50
    // gives -0.35 across, and one below 16 falls through to the brush, which leaves a person's
    // shot more of its speed.
    for (const Outcome& outcome : kOutcomes)
        if (roll >= outcome.fromRoll) return outcome.factor;
    return shooterIsComputer ? kBrushOnComputer : kBrushOnPerson;
}

}  // namespace

ShotBlocker::ShotBlocker(PlayerController& player, Collider& box) : pc_(player), box_(box) {}

void ShotBlocker::FixedUpdate() {
    const bool underOwnHoop = pc_->opponent->shooter->GetDistanceToHoop(object().Position()) < kWideWithin;
    // The shape is replaced just when the player crosses the limit, not on each step.
    if (underOwnHoop == wideShotBlocker_) return;
    wideShotBlocker_ = underOwnHoop;
    const Vec2 wide = pc_->isComputer ? kWideBoxForComputer : kWideBoxForPerson;
    box_->shape = Shape::Rectangle(underOwnHoop ? wide : kNarrowBox);
}

void ShotBlocker::OnTriggerEnter(Collider& other) {
    Ball* ball = Ball::Of(other);
    if (!ball || ball->didScore || ball->wasBlocked || !ball->canBeBlocked || ball->isTipoff) return;
    if (!ball->aboutToBeDestroyed && !pc_->grounded && !pc_->HadBallLately()) Block(*ball);
}

void ShotBlocker::Block(Ball& ball) const {
    const Vec2 factor = RollDeflection(pc_->opponent->isComputer);
    const float facing = pc_->IsFacingRight() ? 1 : -1;
    Vec2 velocity = ball.rb->Velocity() * factor;

    // Someone chasing from behind can only push the ball on.
    const bool fromBehind = facing != pc_->AttackDirection() && velocity.x * facing < 0;
    if (fromBehind) velocity.x = -velocity.x;

    velocity += pc_->Velocity() * kBlockerShare;
    // Whatever the roll, the ball leaves the way the blocker faces, at 1.75 or more. A shot coming
    // in at 4 with a factor of -0.35 would go back at 1.4 from a standing blocker, and is raised
    // to 1.75.
    velocity.x = facing * std::max(velocity.x * facing, kSlowestSwat);
    if (ball.wasDunked) {
        // Neither the roll nor the blocker's own rise counts here: a blocked dunk goes up at 15 in
        // any case.
        velocity.y = kBlockedDunkLift;
        GameSounds::instance->Play_dunk();
    }
    ball.rb->SetVelocity(velocity);
    ball.wasBlocked = true;
    pc_->gameController->MarkReplayEvent(0);
    // A push from behind counts as a tip even when the roll was a full block.
    Celebrate(fromBehind || factor.x > 0);
}

void ShotBlocker::Celebrate(bool onlyTipped) const {
    const GameController& game = *pc_->gameController;
    const bool isUser = !pc_->isComputer;
    GameSounds::instance->Play_BlockSound();
    // Tips count as blocks here too.
    if (isUser) ++Stats::Match().numBlocks;
    if (onlyTipped) {
        if (game.voiceOvers) game.voiceOvers->PlayTipped(isUser);
        GameVibrations::instance->PlayTipped();
    } else {
        if (game.voiceOvers) game.voiceOvers->PlayBlocked(isUser);
        GameVibrations::instance->PlayBigBlock();
    }
    game.ballVisual->Flicker();
}

}  // namespace dunkora
