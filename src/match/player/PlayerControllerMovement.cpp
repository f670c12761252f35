// Running and turning. "Drive" is the signed speed that the input asks for, before the ball and the defender slow it.

#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "match/player/Shooter.h"
#include "match/player/SprintBar.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr float kGroundProbeRadius = 0.2f;
/// Landing from a jump at least this long kills the run-up.
constexpr float kLongJump = 0.25f;

// Speeds in units a second; gains per physics step.
constexpr float kTopSpeed = 6;
constexpr float kChaseBonus = 2;
constexpr float kTopSpeedIntoDefender = 4;
constexpr float kGainOnGround = 0.2f;
constexpr float kGainInAir = 0.15f;
constexpr float kStepBackSpeed = 4;
constexpr float kStuckSpeed = 0.85f;
constexpr float kStandingSpeed = 0.2f;
/// Slower than this, a ball holder keeps the triple threat.
constexpr float kShuffleSpeed = 0.1f;

// Factors on the drive.
constexpr float kTiredPace = 0.85f;
constexpr float kDribblePace = 0.9f;
constexpr float kBackpedalPace = 0.55f;
constexpr float kTiredAgainstDefender = 0.5f;
constexpr float kAgainstTiredDefender = 1.25f;
constexpr float kMomentumKeptInAir = 0.75f;

/// A defender between these distances ahead is in the way, except this soon after a step-back.
constexpr float kGuardedFrom = 0.15f;
constexpr float kGuardedUpTo = 2.25f;
constexpr float kStepBackFreedom = 0.55f;

/// How far out the shooting point may go, and from where the player creeps toward the baseline.
struct CourtLimits {
    float wall;
    float creepFrom;
};
constexpr CourtLimits kWithBall{7.75f, 5.75f};
constexpr CourtLimits kWithoutBall{9.5f, 8};
constexpr float kCreepSpeed = 1.25f;
/// A dunker whose hand is this high is reined in at the rim.
constexpr float kDunkHandHeight = 1.75f;
constexpr float kDunkCreepFrom = 5.35f;
constexpr float kCelebrationRange = 4;

// Seconds that forbid a turn.
constexpr float kTurnAfterCatch = 0.3f;
constexpr float kTurnAfterLanding = 0.2f;
constexpr float kTimeBetweenTurns = 0.5f;
/// A standing player turns to a loose ball that is further off than this.
constexpr float kWatchBallFrom = 2;

}  // namespace

void PlayerController::ProbeGround() {
    grounded = Physics::OverlapCircle(stature->Position(), kGroundProbeRadius, {court::layers::kGround}) != nullptr;
}

void PlayerController::TrackAirTime(float dt) {
    if (grounded && timeNotGrounded >= kLongJump) currentAcceleration_ = 0;
    timeNotGrounded = grounded ? 0 : timeNotGrounded + dt;
}

void PlayerController::WalkTowardMidCourt() {
    const float x = shooter->object().Position().x;
    move_ = std::abs(x) > kCelebrationRange ? -glm::sign(x) : 0;
}

void PlayerController::Drive(float dt) {
    float drive = Accelerate();
    if (isWindingUpFirstDribble_ && (!IsTowardHoop(move_) || !hasBall)) {
        CancelWindupFirstDribble();
        drive = 0;
    }
    if (IsDribbling()) isDribbling = true;

    bool stuck = false;
    if (isPerformingStepBack) {
        SetVelocityX(-kStepBackSpeed * AttackDirection());
    } else if (ControlsOwnSpeed()) {
        if (isWindingUpFirstDribble_) {
            drive = 0;
        } else if (IsDrivingIntoDefender(drive)) {
            currentAcceleration_ = std::min(currentAcceleration_, kTopSpeedIntoDefender);
            drive *= PaceAgainstDefender();
            stuck = std::abs(drive) < kStuckSpeed;
        } else if (hasBall) {
            drive *= grounded && IsTowardHoop(-move_) ? kBackpedalPace : kDribblePace;
        }
        drive = Run(drive);
    }
    KeepInsideCourt(drive);
    secondsStuckDribblingIntoDefender = stuck ? secondsStuckDribblingIntoDefender + dt : 0;
}

float PlayerController::Accelerate() {
    if (move_ != 0 && !jumpShotWindingup) currentAcceleration_ += grounded ? kGainOnGround : kGainInAir;
    const bool chasing = !hasBall && !IsDefending();
    currentAcceleration_ = std::min(currentAcceleration_, chasing ? kTopSpeed + kChaseBonus : kTopSpeed);
    return currentAcceleration_ * glm::sign(move_) * (sprintBar->isTired ? kTiredPace : 1);
}

/// Otherwise the body coasts.
bool PlayerController::ControlsOwnSpeed() const {
    return !(hasBall && !hasDribble) && !jumpShotWindingup && (grounded || !lastAirWasFromShot);
}

bool PlayerController::IsCloselyDefended() const {
    if (stepBackTimer_ < kStepBackFreedom || isPerformingFirstDribble) return false;
    if (!opponent->grounded || opponent->springing) return false;
    const float ahead = OpponentAhead();
    return ahead > kGuardedFrom && ahead < kGuardedUpTo;
}

bool PlayerController::IsDrivingIntoDefender(float drive) const {
    return hasBall && grounded && IsCloselyDefended() && IsFacing(AttackDirection()) && IsTowardHoop(drive);
}

float PlayerController::PaceAgainstDefender() const {
    return defendedMultiplier_ * (sprintBar->isTired ? kTiredAgainstDefender : 1) *
           (opponent->sprintBar->isTired ? kAgainstTiredDefender : 1);
}

/// Returns the speed that the body was given.
float PlayerController::Run(float drive) {
    anim->SetFloat("Speed", hasBall || IsDefending() ? drive * AttackDirection() : std::abs(drive));
    const float momentum = kMomentumKeptInAir * Velocity().x;
    const float speed = !grounded && std::abs(momentum) > std::abs(drive) ? momentum : drive;
    SetVelocityX(speed);

    const bool moved = hasBall && std::abs(speed) > kShuffleSpeed && timeWithBall > kTimeToGatherBall;
    if (hasTripleThreat && (moved || SteppedBackLately())) {
        shooter->ResetNumPumpFakes();
        SetTripleThreat(false);
    }
    return speed;
}

void PlayerController::KeepInsideCourt(float drive) {
    if (isComputer && !(hasBall && drive < 0)) return;

    const Vec2 hands = shooter->object().Position();
    CourtLimits limits = hasBall ? kWithBall : kWithoutBall;
    if (dunkWindingup) limits.creepFrom = hands.y >= kDunkHandHeight ? kDunkCreepFrom : kWithoutBall.creepFrom;

    const float howFarOut = hands.x * glm::sign(drive);
    if (howFarOut > limits.wall)
        SetVelocityX(0);
    else if (IsTowardHoop(drive) && howFarOut > limits.creepFrom && SpeedTowardHoop() > kCreepSpeed)
        SetVelocityX(kCreepSpeed * AttackDirection());
}

void PlayerController::SetVelocityX(float x) {
    rig2D->SetVelocity({x, Velocity().y});
}

void PlayerController::FaceCorrectDirection(bool isBeet) {
    const bool atTheHoop = hasBall && DistanceToHoop() < GetDistanceForLayup() && !isWindingUpFirstDribble_;
    if (atTheHoop || !grounded) return;

    if (hasBall || (opponent->hasBall && !isBeet)) {
        Face(AttackDirection());
    } else if (std::abs(Velocity().x) >= kStandingSpeed) {
        if (move_ != 0) Face(move_);
    } else if (gameController->ball) {
        const float toBall = gameController->ball->object().Position().x - X();
        if (std::abs(toBall) > kWatchBallFrom) Face(toBall);
    }
}

void PlayerController::Face(float direction) {
    if (!IsFacing(direction) && MayTurn()) Flip();
}

bool PlayerController::MayTurn() const {
    const bool gathering = hasBall && timeWithBall < kTurnAfterCatch && !jumpShotWindingup && !isWindingUpFirstDribble_;
    if (gathering || !grounded || timeOnGround < kTurnAfterLanding) return false;
    return jumpShotWindingup || timeSinceLastFlip_ >= kTimeBetweenTurns;
}

void PlayerController::Flip() {
    facingRight_ = !facingRight_;
    timeSinceLastFlip_ = 0;
    reach->SetLocalScale({facingRight_ ? 1 : -1, 1});
    global_CTRL->SendMessage("SetFlip", !facingRight_);
}

}  // namespace dunkora
