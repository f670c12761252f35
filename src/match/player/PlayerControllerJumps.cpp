// What the jump control does: with the ball a jump shot, a layup or a dunk, and without it a block jump.

#include "core/audio/GameSounds.h"
#include "core/tutorial/Tutorial.h"
#include "match/court/HoopVisualAnchor.h"
#include "match/flow/GameController.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/PlayerController.h"
#include "match/player/Shooter.h"
#include "match/player/SprintBar.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "presentation/look/BallVisual.h"
#include "presentation/look/IkBall.h"

namespace dunkora {
namespace {

/// A wind-up's clock waits until the ball has been held this long.
constexpr float kTimeToSetFeet = 0.25f;

// Speeds toward the hoop, in units a second.
constexpr float kRunningLayupSpeed = 4;
constexpr float kDunkSpeed = 3.8f;
constexpr float kFastApproachSpeed = 3.5f;
constexpr float kFadeawaySpeed = -2;

constexpr float kRunningLayupReach = 2.5f;
/// Distances from the hoop at take-off.
constexpr float kDunkFrom = 2.25f;
constexpr float kPerfectDunkFrom = 3.7f;
constexpr float kPerfectDunkUpTo = 4.15f;

// Upward forces that last one physics step, and factors on them.
constexpr float kLayupForce = 520;
constexpr float kDunkForce = 676;
constexpr float kPerfectDunkForce = 777;
constexpr float kTiredRunningShot = 0.95f;
constexpr float kTiredStandingShot = 0.87f;
constexpr float kBlockJump = 1.2f;
constexpr float kTiredBlockJump = 0.9f;
constexpr float kCelebrationJump = 1.35f;

constexpr float kCrouchLength = 0.14f;
/// Seconds after a crouch, or after losing the ball, until the next block jump.
constexpr float kBlockJumpRecovery = 0.75f;
/// A press this long after the last crouch is remembered until the player may jump again.
constexpr float kRememberPressAfter = 0.5f;

/// After a dunk the player slides toward the hoop and down until the hand is at the ring, then sags with it.
constexpr Vec2 kRimSlideSpeed{2.25f, -5.5f};
constexpr float kGripHeight = 0.4f;
constexpr float kRimSag = 0.25f;
constexpr float kRimSagTime = 0.35f;

}  // namespace

// Shots

float PlayerController::GetDistanceForLayup() const {
    // Three cases by speed. Above 4 toward the hoop the reach is 2.1 times 2.5, or 5.25; otherwise
    // it is 2.1. Backing away faster than 2 gives 0, which no distance is below, so a fadeaway
    // stays a jump shot.
    const float speed = SpeedTowardHoop();
    if (speed > kRunningLayupSpeed) return Shooter::LAYUP_DISTANCE * kRunningLayupReach;
    return speed < kFadeawaySpeed ? 0 : Shooter::LAYUP_DISTANCE;
}

// StartLayup asks this once the player is within layup reach. At a speed of 4 or less that reach
// is 2.1, short of kDunkFrom, so a dunk out of a wind-up needs more than 4 and a start between
// 2.25 and 5.25.
bool PlayerController::IsDunk(float distance) const {
    return distance > kDunkFrom && SpeedTowardHoop() > kDunkSpeed && !sprintBar->isTired;
}

void PlayerController::AdvanceShotWindup(float dt) {
    if (!jumpShotWindingup) {
        if (jumpButtonDown_ && grounded && hasBall) StartShotWindup();
        return;
    }

    // A layup leaps on the first call after StartLayup that finds the player grounded, while a
    // jump shot first waits out the wind-up. isJumpShooting limits each wind-up to one jump.
    const bool woundUp = startingLayup_ || jumpShotWindupTimer > kJumpShotWindupLength;
    if (woundUp && !isJumpShooting && grounded) JumpShot();

    // The clock stands still off the ground until the shot's own jump has begun, then runs on in
    // the air, where Shooter reads it to time the release.
    const bool balanced = timeWithBall >= kTimeToSetFeet && !isPerformingStepBack && !isPerformingFirstDribble;
    if (balanced && (grounded || isJumpShooting)) jumpShotWindupTimer += dt;
}

void PlayerController::StartShotWindup() {
    for (const char* stale : {"PickupBall", "PickupBallMiddle", "CatchOnGround", "StartSpringing"})
        anim->ResetTrigger(stale);
    jumpShotWindingup = true;
    // Shooter would take a button release left over from before as the end of this shot.
    isJumpShooting = isDribbling = jumpButtonUp_ = false;
    // From the triple threat the dribble survives a pump fake; JumpShot takes it away once the
    // player leaves the floor.
    if (!hasTripleThreat) hasDribble = false;

    const float distance = DistanceToHoop();
    startingLayup_ = distance < GetDistanceForLayup();
    anim->SetBool("LastShotWasLayup", startingLayup_);
    if (startingLayup_) {
        StartLayup(distance);
    } else {
        anim->SetTrigger("StartJumpShotWindup");
        GameSounds::instance->Play_whoose_sharp_whip_quiet();
    }

    if (!isComputer) GameSounds::instance->Play_select();
    shooter->StartedShotWindup(startingLayup_);
    // Comes after jumpShotWindingup is set, because MayTurn then waives the pause between turns. A
    // layup doesn't turn here, since StartLayup has already cleared grounded.
    FaceCorrectDirection(false);
    CancelWindupFirstDribble();
}

void PlayerController::StartLayup(float distance) {
    dunker->SetActive(true);
    dunkWindingup = IsDunk(distance);
    dunkStartDistance_ = distance;
    SetAirborne();
    if (ComputerAI* defender = opponent->ActiveAI()) defender->OpponentStartedLayup();
    gameController->ikBall->FixToTarget(*animatedBall);
    anim->SetTrigger(dunkWindingup ? "StartDunk" : "StartLayup");
    GameSounds::instance->Play_whoose_low_2();
}

// Serves a pump fake as well as a shot. Shooter::Shoot looks at jumpShotWindingup after its delay,
// so clearing it also calls off a release that is still waiting.
void PlayerController::EndShotWindup() {
    jumpShotWindingup = startingLayup_ = false;
    jumpShotWindupTimer = 0;
}

void PlayerController::JumpShot() {
    gameController->ikBall->FixToTarget(*animatedBall);
    hasDribble = false;
    isJumpShooting = lastAirWasFromShot = true;
    timeSinceLastShot_ = 0;
    if (IsPerfectDunk()) {
        GameSounds::instance->Play_quick_applause();
        GameSounds::instance->Play_ascend_chime_bright_2_loud();
    }
    Jump(ShotJumpForce());
}

bool PlayerController::IsPerfectDunk() const {
    return dunkWindingup && !isComputer && sprintBar->isFull && dunkStartDistance_ >= kPerfectDunkFrom &&
           dunkStartDistance_ <= kPerfectDunkUpTo;
}

// Tiredness doesn't weaken a dunk, as IsDunk turned tired players down at the start. A tired layup
// gets 520 times 0.95, or 494, at more than 3.5 toward the hoop, and 520 times 0.87, or 452.4,
// otherwise.
float PlayerController::ShotJumpForce() const {
    if (dunkWindingup) return IsPerfectDunk() ? kPerfectDunkForce : kDunkForce;
    const float force = startingLayup_ ? kLayupForce : jumpShotForce_;
    if (!sprintBar->isTired) return force;
    return force * (SpeedTowardHoop() > kFastApproachSpeed ? kTiredRunningShot : kTiredStandingShot);
}

Routine PlayerController::ShotBall(bool dunkTriggered) {
    LoseBall();
    gameController->ballVisual->StopFlicker();

    if (dunkTriggered) {
        // A static body ignores gravity and its old velocity, so SlideOntoRim can place the player
        // by hand. After 0.75 seconds it is dynamic again and falls.
        rig2D->SetType(BodyType::Static);
        moveToHangOnRim_ = true;
        anim->SetTrigger("CompleteDunk");
        if (Tutorial* tutorial = ActiveTutorial()) tutorial->ShotBall();
        co_await Seconds(0.75);
        rig2D->SetType(BodyType::Dynamic);
        co_await Seconds(0.35);
    } else {
        anim->SetBool("ShootingBall", true);
        co_await Seconds(0.25);
        anim->SetBool("ShootingBall", false);
        if (Tutorial* tutorial = ActiveTutorial()) tutorial->ShotBall();
        co_await Seconds(0.05);
    }
    GameSounds::instance->Play_thump_on_floor();
}

// The hand's height decides when the slide stops. With the hand 0.84 above the hoop's centre there
// is 0.44 left to drop, which takes 0.08 seconds at 5.5 a second. A hand that is already low
// enough goes straight to the sag.
void PlayerController::SlideOntoRim(float dt) {
    const Vec2 position = object().Position();
    if (dunker->Position().y > shooter->hoop.y + kGripHeight) {
        object().SetPosition(position + Vec2(AttackDirection(), 1) * kRimSlideSpeed * dt);
        return;
    }
    moveToHangOnRim_ = false;
    hoopVisualAnchor->PullDownHoop();
    Tween::Move(object(), position - Vec2(0, kRimSag), kRimSagTime).With(Ease::OutQuad).Unscaled();
}

// Block jumps

/// Returns whether a crouch is under way.
bool PlayerController::AdvanceCrouch(float dt) {
    // A crouch that ends off the ground keeps its full timer and jumps on the first call that
    // finds the player grounded.
    if (springTimer_ > kCrouchLength) {
        if (grounded) StartRoutine(JumpBlock());
        return true;
    }
    if (springing) springTimer_ += dt;
    return springing;
}

void PlayerController::CheckForBlockJump() {
    if (hasBall || !(jumpButtonDown_ || springWhenPlayerLands_)) return;

    // A player who has just lost the ball waits 0.75 seconds unless ballJustStolen_ waives it; the
    // gap between crouches holds in either case.
    const bool recovered = timeWithoutBall >= kBlockJumpRecovery || ballJustStolen_;
    if (grounded && recovered && timeSinceLastSpring_ >= kBlockJumpRecovery) {
        springWhenPlayerLands_ = false;
        timeSinceLastSpring_ = 0;
        StartCrouch();
        if (!isComputer) GameSounds::instance->Play_select();
    } else if (timeSinceLastSpring_ > kRememberPressAfter) {
        // The flag stands in for the button on later calls. A press 0.6 seconds after the last
        // crouch waits for the 0.75 mark, while one at 0.4 leaves no flag.
        springWhenPlayerLands_ = true;
    }
}

void PlayerController::StartCrouch() {
    springing = true;
    anim->SetTrigger("StartSpringing");
    anim->SetBool("Springing", true);
}

Routine PlayerController::JumpBlock() {
    // Used up before the ball check: a player who caught the ball in the crouch could otherwise
    // start a shot from the same press in AdvanceShotWindup.
    springing = jumpButtonDown_ = false;
    springTimer_ = 0;
    if (hasBall) {
        anim->SetBool("Springing", false);
        co_return;
    }

    lastAirWasFromShot = false;
    const float block = kBlockJump * (sprintBar->isTired ? kTiredBlockJump : 1);
    // A celebration takes 1.35 whether tired or not; a block takes 1.2, or 1.08 when tired.
    Jump(jumpForce_ * (celebrationSpring_ ? kCelebrationJump : block));
    celebrationSpring_ = false;
    if (Tutorial* tutorial = ActiveTutorial()) tutorial->JumpBlocked();

    co_await Seconds(0.1);
    anim->SetBool("Springing", false);
    co_await Seconds(0.65);
    GameSounds::instance->Play_thump_on_floor();
}

void PlayerController::Jump(float force) {
    SetAirborne();
    rig2D->AddForce({0, force});
    GameSounds::instance->Play_whoose_tennis_hit();
}

/// Holds until the next physics step probes the ground again.
void PlayerController::SetAirborne() {
    grounded = false;
    anim->SetBool("Ground", false);
}

}  // namespace dunkora
