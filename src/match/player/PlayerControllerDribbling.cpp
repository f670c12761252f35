// The triple threat and the two moves out of it: the step-back, and the quick first dribble.

#include "core/audio/GameSounds.h"
#include "core/hints/GameHintMsg.h"
#include "match/flow/GameController.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr float kStepBackLength = 0.45f;
constexpr float kMinTimeBetweenStepBacks = 0.45f;
constexpr float kStepBackRange = 12.5f;
/// A step-back rules out the triple threat for this long.
constexpr float kStepBackMemory = 2;

/// Seconds with the ball before a first dribble can be wound up: with the input held through the catch, and at all
/// for a person.
constexpr float kHeldInputDelay = 0.15f;
constexpr float kPersonDelay = 0.18f;
/// Straight after a catch the wind-up takes this long instead.
constexpr float kFreshCatchWindupLength = 0.65f;
constexpr float kDoubleDribbleHintAfter = 1;

constexpr float kBurstLength = 0.3f;
/// More than any top speed, so the burst starts flat out.
constexpr float kBurstDrive = 10;
constexpr float kBurstAnimationSpeed = 5;

}  // namespace

void PlayerController::OfferDribbleMoves() {
    if (jumpShotWindingup) {
        springTimer_ = 0;
        springing = false;
    } else if (hasBall && grounded) {
        if (IsTowardHoop(-move_)) CheckForPerformStepBack();
        if (IsTowardHoop(move_)) CheckForWindUpFirstDribble();
    }
}

bool PlayerController::IsDribbling() const {
    if (isPerformingFirstDribble || isPerformingStepBack) return true;
    if (isWindingUpFirstDribble_ || dunkWindingup || jumpShotWindingup) return false;
    return move_ != 0 && hasDribble && timeWithBall > kTimeToGatherBall;
}

void PlayerController::UpdateStance() {
    if (!hasBall) return;
    if (!hasDribble) anim->SetFloat("Speed", 0);
    if (timeWithBall <= kTimeToGatherBall && !SteppedBackLately()) SetTripleThreat(true);
}

void PlayerController::SetTripleThreat(bool inTripleThreat) {
    hasTripleThreat = inTripleThreat;
    anim->SetBool("HasTripleThreat", inTripleThreat);
}

// The step-back

void PlayerController::CheckForPerformStepBack() {
    const bool freshPush = !IsTowardHoop(-moveLast_);
    if (!freshPush || !hasDribble || stepBackTimer_ < kMinTimeBetweenStepBacks) return;
    if (DistanceToHoop() >= kStepBackRange) return;

    isPerformingStepBack = true;
    stepBackTimer_ = 0;
    anim->SetBool("StepBack", true);
    anim->SetTrigger("StepBackTrigger");
    SetTripleThreat(false);
    GameSounds::instance->Play_whoose_low_2();
}

void PlayerController::AdvanceStepBack(float dt) {
    stepBackTimer_ += dt;
    if (!isPerformingStepBack || stepBackTimer_ <= kStepBackLength) return;
    isPerformingStepBack = false;
    stepBackTimer_ = 0;
    anim->SetBool("StepBack", false);
}

bool PlayerController::SteppedBackLately() const {
    return stepBackTimer_ < kStepBackMemory;
}

// The first dribble

void PlayerController::CheckForWindUpFirstDribble() {
    if (isWindingUpFirstDribble_ || isPerformingFirstDribble || isDribbling) return;
    if (IsTowardHoop(moveLast_) && (!StandsStill() || timeWithBall < kHeldInputDelay)) return;
    if (!isComputer && timeWithBall <= kPersonDelay) return;

    firstDribbleWindupTimer_ = 0;
    isWindingUpFirstDribble_ = true;
    ++numFirstDribbleWindupsThisPossession_;
    anim->SetBool("WindingUpFirstDribble", true);
    FaceCorrectDirection(false);
    GameSounds::instance->Play_whoose_tennis_hit_2();
    if (ComputerAI* defender = opponent->ActiveAI()) defender->OpponentStartedFirstDribbleWindup();
}

bool PlayerController::StandsStill() const {
    // The solver leaves a resting body a trace of vertical speed.
    constexpr float kSolverNoise = 1e-4f;
    return glm::length(Velocity()) < kSolverNoise;
}

void PlayerController::AdvanceFirstDribbleWindup(float dt) {
    firstDribbleWindupTimer_ += dt;
    const float length = timeWithBall < kFreshCatchWindupLength ? kFreshCatchWindupLength : kFirstDribbleWindupLength;
    if (firstDribbleWindupTimer_ <= length) return;

    if (!isPerformingFirstDribble && hasBall && grounded && hasDribble) {
        PerformFirstDribble();
    } else if (firstDribbleWindupTimer_ > kDoubleDribbleHintAfter && !isComputer &&
               !gameController->hintMessage->object().IsActiveSelf()) {
        gameController->ShowHint(false).DoubleDribble();
    }
}

void PlayerController::PerformFirstDribble() {
    isWindingUpFirstDribble_ = false;
    firstDribbleWindupTimer_ = firstDribbleTimer_ = 0;
    isPerformingFirstDribble = true;
    currentAcceleration_ = kBurstDrive;
    anim->SetFloat("Speed", kBurstAnimationSpeed);
    GameSounds::instance->Play_whoose_tennis_racket();
}

void PlayerController::AdvanceFirstDribble(float dt) {
    firstDribbleTimer_ += dt;
    if (firstDribbleTimer_ > kBurstLength) isPerformingFirstDribble = false;
}

/// A wind-up dropped in its second half is a jab step, which the defender may fall for.
void PlayerController::CancelWindupFirstDribble() {
    ComputerAI* defender = opponent->ActiveAI();
    if (defender && firstDribbleWindupTimer_ >= kFirstDribbleWindupLength / 2)
        defender->OpponentCancelledFirstDribbleWindup(numFirstDribbleWindupsThisPossession_);
    isWindingUpFirstDribble_ = false;
    firstDribbleWindupTimer_ = currentAcceleration_ = 0;
}

}  // namespace dunkora
