/*
 * Turns decisions into the inputs of a player. Each physics step picks a direction and a jump
 * button state, and Update passes them to the controller as a move and as press and release
 * events. Other methods ask for a jump by setting a hold time or the hold-until-peak flag, which
 * HoldJumpButton turns into the button state. OnTipOff refreshes the difficulty and sets how long
 * the player stands still at the start of a play.
 */
#include "match/opponent/ComputerAI.h"

#include <fmt/core.h>

#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "match/player/Shooter.h"
#include "match/player/SprintBar.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr float kFirstStatsAfter = 0.75f;
/// It changes direction when its movement timer has passed this.
constexpr float kDecisionPeriod = 0.15f;
/// Defending, it keeps its direction until it has landed for this long.
constexpr float kFootingTime = 0.05f;

/// Every overrun shortens its patience with the ball by this much, down to the same.
constexpr float kPatienceStep = 5;
// Falling speed alone could come from a small bump, so a peak also needs this much time in the
// air.
constexpr float kPastPeakSpeed = -0.1f;
constexpr float kSurelyAirborne = 0.15f;

// Seconds from the start of a play to its first step.
constexpr float kStartDelay = 0.55f;
constexpr float kStartDelayOnUsersToss = 1;
constexpr float kStartDelayAfterJump = 0.25f;

/// Seconds from the toss to its jump.
float TipOffJumpDelay(bool ballToP2, bool extraHighBall, bool hardForUserToGet) {
    const bool slower = Random::Chance(50);
    // On a toss not meant for it, a hard one makes it jump after 0.55 or 0.42 s instead of 0.75.
    if (!ballToP2) return hardForUserToGet ? (slower ? 0.55f : 0.42f) : 0.75f;
    if (!extraHighBall) return hardForUserToGet ? (slower ? 0.12f : 0.08f) : 0.3f;
    return hardForUserToGet ? (slower ? 0.27f : 0.14f) : (slower ? 0.7f : 0.6f);
}

}  // namespace

void ComputerAI::Start() {
    Invoke(kFirstStatsAfter, [this] { SetStats(); });
}

void ComputerAI::SetStats() {
    // Held until the next call, so a change in difficulty takes effect at a tip-off, not in the
    // middle of a play.
    skill_ = gameComputer->GetDifficulty();
}

Routine ComputerAI::OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet) {
    shotEmergencyShot_ = false;
    SetStats();
    if (ballToP1) {
        timeToWaitBeforeCanMove_ = kStartDelayOnUsersToss;
        co_return;
    }
    const float jumpDelay = TipOffJumpDelay(ballToP2, extraHighBall, hardForUserToGet);
    // A hard, low toss to it with the quicker roll gives 0.08 + 0.25 = 0.33 s before it may walk.
    timeToWaitBeforeCanMove_ = ballToP2 ? jumpDelay + kStartDelayAfterJump : kStartDelay;
    co_await Seconds(jumpDelay);
    SpringNow();
}

void ComputerAI::FixedUpdate() {
    const float dt = Time::Delta();
    secondsSincePumpFaking_ += dt;
    ReviseShootDest(dt);
    SetDefense(dt);
    SetMovement(dt);
    if (pc->timeWithBall > maxTimeWithBall_) {
        // The limit goes from 20 to 15, 10 and 5, then stays at 5.
        maxTimeWithBall_ = std::max(maxTimeWithBall_ - kPatienceStep, kPatienceStep);
        ShootEmergencyShot();
    }
    // Comes last so that a jump requested earlier in this step presses the button in the same
    // step.
    HoldJumpButton(dt);
}

void ComputerAI::SetMovement(float dt) {
    if (pc->GetTimeSinceStartOfPlay() < timeToWaitBeforeCanMove_) {
        xMovement_ = 0;
        return;
    }
    if (isJabStepping_) {
        AdvanceJabStep(dt);
        return;
    }

    const bool defending = User().hasBall;
    // Called on every step, even when the direction is not due to change, because guarding and
    // fetching can also start jumps.
    const int wanted = pc->hasBall ? MoveWithBall() : defending ? GuardUser() : FetchBall();
    const bool instant = defending ? skill_.defeatVozDefense : skill_.defeatVozOffense;
    // The timer restarts from the skill's reset value, not from 0: at 0 a direction lasts about
    // 0.15 s, and a lower value makes it last longer.
    if (instant || xMovementChangeUpdateTimer_ > kDecisionPeriod) {
        if (!defending || pc->timeOnGround >= kFootingTime) xMovement_ = wanted;
        // Restarts even if poor footing kept the old direction, so a slower defender waits another
        // full period.
        RestartMovementTimer();
    }
    xMovementChangeUpdateTimer_ += dt;
}

void ComputerAI::RestartMovementTimer() {
    xMovementChangeUpdateTimer_ = skill_.xMovementChangeUpdateTimerResetValue;
}

void ComputerAI::HoldJumpButton(float dt) {
    if (holdJumpButtonUntilPeak_) {
        const bool pastPeak = pc->Velocity().y <= kPastPeakSpeed && pc->timeNotGrounded > kSurelyAirborne;
        // A press that led to no jump has no peak to wait for.
        const bool wasted = jumpButtonLast_ && pc->grounded && !pc->jumpShotWindingup && !pc->springing;
        // One assignment ends both the press and the wait. A press counts as wasted only after
        // Update has passed it on, or it would be dropped before the controller saw it.
        jumpButton_ = holdJumpButtonUntilPeak_ = !pastPeak && !wasted;
    } else if (secondsToHoldJumpButton_ > 0) {
        jumpButton_ = true;
        // The hold doesn't run down during a step back, so the button stays down until that is
        // over.
        if (!pc->isPerformingStepBack) secondsToHoldJumpButton_ -= dt;
    } else {
        jumpButton_ = false;
        // Reached once the hold time is used up, so the fake completes with the button already
        // released.
        if (pumpFaking_) CompletedPumpFake();
    }
}

void ComputerAI::Update() {
    // While time stands still, jumpButtonLast_ keeps its value, so a pending press or release is
    // delivered on resuming.
    if (Time::Scale() <= 0) return;
    InputMovesIntoController();
    if (inputDebug && inputDebug->IsLive()) inputDebug->SetText(DescribeInputs());
}

void ComputerAI::InputMovesIntoController() {
    pc->SetMove(static_cast<float>(xMovement_));
    pc->SetJumpButtonDown(jumpButton_ && !jumpButtonLast_);
    pc->SetJumpButtonUp(!jumpButton_ && jumpButtonLast_);
    // Must follow both comparisons; it makes each change of the button count as one event, however
    // many frames pass before the next physics step.
    jumpButtonLast_ = jumpButton_;
}

std::string ComputerAI::DescribeInputs() const {
    const auto flag = [](bool on, const char* mark) { return on ? mark : ""; };
    const char* direction = xMovement_ < 0 ? "< " : xMovement_ > 0 ? "  >" : "  ";
    return fmt::format("{}{}{}{}{}{}{}\nDM:{:.2f}\nSA:{:.0f}\nO:{}  D:{}\nFreq{} Stuck{}", direction,
                       jumpButton_ ? " ^" : "  ", flag(skill_.canWin, "CW"), flag(skill_.shouldWin, "SW"),
                       flag(skill_.defeatVozOffense, "HO"), flag(skill_.defeatVozDefense, "HD"),
                       flag(skill_.noWayPhysicallyPossibleToWin, "NP"), pc->GetDefendedMultiplier(),
                       pc->shooter->GetPlayerShootingArch(), skill_.offenseLevel, skill_.defenseLevel,
                       skill_.xMovementChangeUpdateTimerResetValue, skill_.maxSecondsStuckDribblingIntoDefender);
}

PlayerController& ComputerAI::User() const {
    return *pc->opponent;
}

const SprintBar& ComputerAI::Stamina() const {
    return *pc->sprintBar;
}

/// It is within reach of a win that it may not have.
bool ComputerAI::MustNotWin() const {
    return !skill_.canWin && pc->gameController->ComputerCloseToWinning();
}

}  // namespace dunkora
