// Shots and pump fakes. The computer's whole skill as a shooter is how long it holds the jump control.

#include <array>

#include "match/flow/GameController.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/PlayerController.h"
#include "match/player/PlayerState.h"
#include "match/player/SprintBar.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

using enum PlayerState::Location;
using Action = PlayerState::Action;
using Momentum = PlayerState::Momentum;

// Seconds with the ball before it will shoot.
constexpr float kSettleForJumpShot = 0.5f;
// Applies to standing layups only; a running one goes up without waiting.
constexpr float kSettleForLayup = 0.45f;
constexpr float kAtOnce = 0.01f;

// Seconds of holding the jump control.
struct Hold {
    float shortest;
    float longest;
    float Roll() const { return Random::Float(shortest, longest); }
};
// The offence level does not shift these bounds; it sets how often a hold is drawn from here
// rather than from the poor ones.
constexpr Hold kGoodHold{0.84f, 0.98f};
// One range leans towards holding too long, the other towards letting go too early.
constexpr std::array<Hold, 2> kPoorHolds{{{0.96f, 1}, {0.6f, 0.84f}}};
constexpr std::array kHopelessHolds{1.f, 0.6f};
/// A tired jump peaks sooner.
constexpr float kTiredHoldCut = 0.15f;
constexpr std::array kStandingLayupHolds{0.32f, 0.25f};
constexpr float kDunkHold = 0.65f;
/// Through the whole jump, so that the ball goes on landing.
constexpr float kEmergencyHold = 2;

// From this distance out to layup range it shoots on the move; nearer in, it stops first.
constexpr float kRunningLayupFrom = 2;

/// It stops faking at this many; out of the triple threat it can afford more.
constexpr int kMostFakes = 5;
constexpr int kMostFakesInTripleThreat = 20;

float GetSecondsToHoldPumpfake() {
    const int roll = Random::Int(0, 100);
    // Each length falls short of the wind-up, so the control is let go before a jump shot begins.
    // Measuring back from the wind-up keeps that true if its length changes.
    return PlayerController::kJumpShotWindupLength - (roll < 33 ? 0.35f : roll <= 65 ? 0.2f : 0.15f);
}

float PauseAfterFake(bool hardMode) {
    // In hard mode 0.5 comes up a quarter of the time, and 0.35 and 0.15 share the rest equally.
    if (!hardMode || Random::Chance(25)) return 0.5f;
    return Random::Chance(50) ? 0.35f : 0.15f;
}

}  // namespace

void ComputerAI::Shoot() {
    // MoveWithBall may ask again on every call while it is in position, so each stage of a shot
    // already under way has to turn the request down.
    if (pc->jumpShotWindingup || pumpFaking_ || aboutToShoot_ || jumpButton_ || gameComputer->NeverShoot()) return;
    const float distance = pc->DistanceToHoop();
    StartRoutine(distance < pc->GetDistanceForLayup() ? ShootLayup(distance) : ShootJumpShot());
}

Routine ComputerAI::ShootJumpShot() {
    // Set before the wait, so that MoveWithBall holds its direction and Shoot starts no second
    // routine meanwhile.
    aboutToShoot_ = true;
    co_await Seconds(GetShootDelay());

    // Looked at after the wait, so the choice rests on where the defender is now and not where he
    // was when the shot was requested.
    const bool fakes =
        (pc->hasDribble || Random::Chance(50)) && pc->IsCloselyDefended() && !pc->gameController->inScrimmage;
    // In hard mode every shot starts as a fake, and goes up only if the defender allows.
    if (fakes || skill_.defeatVozOffense) {
        pumpFaking_ = true;
        secondsToHoldJumpButton_ = GetSecondsToHoldPumpfake();
    } else {
        secondsToHoldJumpButton_ = GetShotLength();
        xMovement_ = 0;
    }
    aboutToShoot_ = false;
}

float ComputerAI::GetShootDelay() const {
    const bool justCaught = pc->timeWithBall < kSettleForJumpShot;
    if (skill_.defeatVozOffense) return justCaught || pc->timeOnGround < kSettleForJumpShot ? 0.35f : kAtOnce;

    // Four times in five the wait shrinks as the level grows: level 30 gives 0.7 seconds, level 80
    // gives 0.2. Just after a catch a short wait is stretched to the settling time, so 0.1 seconds
    // after it, 0.2 becomes 0.4.
    const float hesitation = Random::Chance(80) ? (100 - skill_.offenseLevel) * 0.01f : kAtOnce;
    return justCaught && hesitation < kSettleForJumpShot ? kSettleForJumpShot - pc->timeWithBall : hesitation;
}

float ComputerAI::GetShotLength() const {
    // Comes first, so that no level, however high, can produce a good hold when the computer must
    // not win.
    if (MustNotWin()) return Random::Pick(kHopelessHolds);
    // At level 70, seven shots in ten get a good hold. When tired the range moves down to 0.69 to
    // 0.83, matching the earlier peak.
    if (Random::Chance(skill_.offenseLevel)) return kGoodHold.Roll() - (Stamina().isTired ? kTiredHoldCut : 0);
    return Random::Pick(kPoorHolds).Roll();
}

Routine ComputerAI::ShootLayup(float distance) {
    aboutToShoot_ = true;
    const bool running = distance >= kRunningLayupFrom;
    const float hold = running ? (Random::Chance(51) ? 0.25f : 0.4f) : Random::Pick(kStandingLayupHolds);
    if (!running) xMovement_ = 0;
    // Holding the ball for 0.2 seconds leaves 0.25 to wait. The lower bound of 0 covers a ball
    // held longer than the settling time.
    co_await Seconds(running ? 0 : std::max(kSettleForLayup - pc->timeWithBall, 0.f));

    // Measured again because it may have moved during the wait; the hold rolled above is used only
    // if it is still in layup range and the shot is not a dunk.
    distance = pc->DistanceToHoop();
    if (distance >= pc->GetDistanceForLayup())
        secondsToHoldJumpButton_ = skill_.defeatVozOffense ? GetSecondsToHoldPumpfake() : GetShotLength();
    else if ((skill_.defeatVozOffense && Stamina().isTired) || (pc->isPerformingStepBack && skill_.canWin))
        holdJumpButtonUntilPeak_ = true;
    else
        secondsToHoldJumpButton_ = pc->IsDunk(distance) ? kDunkHold : hold;
    aboutToShoot_ = false;
}

void ComputerAI::ShootEmergencyShot() {
    // One such shot until the flag is cleared. It sets the hold directly, skipping the delay, the
    // fakes and the checks in Shoot.
    if (shotEmergencyShot_ || gameComputer->NeverShoot()) return;
    secondsToHoldJumpButton_ = kEmergencyHold;
    shotEmergencyShot_ = true;
}

void ComputerAI::CompletedPumpFake() {
    // Counted first, because the test below includes the fake just finished, and SetShootDest no
    // longer treats the ball as freshly caught once this is above 0.
    ++numPumpFakes_;
    pumpFaking_ = false;
    if (ShouldConvertPumpFakeToShot()) {
        // Pressed again within the step, so the controller never sees the release.
        jumpButton_ = holdJumpButtonUntilPeak_ = true;
        return;
    }
    secondsSincePumpFaking_ = 0;
    delayAfterPumpFaking_ = PauseAfterFake(skill_.defeatVozOffense);
    SetShootDest();
}

bool ComputerAI::ShouldConvertPumpFakeToShot() const {
    // The jump has already begun, so it can only be a shot. Outside hard mode this is the one way
    // a fake becomes one.
    if (pc->isJumpShooting) return true;
    if (!skill_.defeatVozOffense) return false;
    if (IsReasonableShotDistance(pc->DistanceToHoop()) && IsOpenForShootingThePumpFake()) return true;

    // The number needed is rolled afresh after each fake, so it may vary from one fake to the
    // next. The limit below ends the faking whatever the defender does.
    const bool fakedEnough = numPumpFakes_ >= Random::Int(1, 3);
    if (fakedEnough && (MightBeOpenForShootingThePumpFake() || !Stamina().isFull || Random::Chance(20))) return true;
    return numPumpFakes_ >= (pc->hasTripleThreat ? kMostFakesInTripleThreat : kMostFakes);
}

bool ComputerAI::IsOpenForShootingThePumpFake() const {
    const PlayerState& user = *opponentState;
    if (user.currentLocation == VeryFarInFrontOfBall || user.currentLocation == FarBehindBall) return true;

    const bool backingOff = user.currentMomentum == Momentum::MovingAwayFromBall;
    const bool standingOff = user.currentMomentum == Momentum::None && user.currentLocation == FarInFrontOfBall;
    // A rising defender leaves the shot open only if he is drifting away; otherwise he is up in
    // time to contest it.
    if (user.currentAction == Action::JumpingOnTheWayUp) return backingOff;
    return user.currentAction == Action::WindingUpJump && (backingOff || standingOff);
}

bool ComputerAI::MightBeOpenForShootingThePumpFake() const {
    // Looser than the check above: a defender who is merely not closing in, or is already in the
    // air, will do. It therefore counts only after enough fakes.
    const PlayerState& user = *opponentState;
    const bool close = user.currentLocation == DirectlyInFrontOfBall || user.currentLocation == DirectlyOnTopOfBall;
    return user.currentMomentum == Momentum::MovingAwayFromBall ||
           (!close && user.currentMomentum != Momentum::MovingToBall) ||
           user.currentAction == Action::JumpingOnTheWayUp || IsOpenForShootingThePumpFake();
}

}  // namespace dunkora
