/*
 * Decides when one of a player's zones turns contact into possession. Contact with the ball, from
 * a trigger or from the timed search at the feet, runs through GetTheBall, which asks CanTake,
 * scores the catch, gives possession to the player and destroys the ball object. Contact between
 * two bodies runs through CanSteal and Steal, where no ball object is involved and possession
 * passes directly from one controller to the other. The low zone also keeps the player's
 * isUnderHoop current.
 */
#include "match/player/BallCatcher.h"

#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "core/tutorial/Tutorial.h"
#include "match/commentary/VoiceOvers.h"
#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "match/player/SprintBar.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "presentation/look/BallVisual.h"

namespace dunkora {
namespace {

/// Taking a shot younger than this is an interception, not a rebound.
constexpr float kFreshShotAge = 0.55f;
constexpr float kPickUpPeriod = 0.2f;
constexpr float kPickUpRadius = 0.5f;
constexpr float kStealAfterHolding = 2.25f;

bool IsWomensMatch() {
    return SessionVars::instance->currentTournament.isFemale;
}

}  // namespace

BallCatcher::BallCatcher(PlayerController& player, Height height) : pc_(player), height_(height) {}

/// A ball that has come to lie against the feet enters nothing, so the feet look for it.
void BallCatcher::FixedUpdate() {
    if (height_ != Height::Low || !pc_->grounded || pc_->hasBall) return;
    // Time counts only while the feet could pick up. The timer keeps its value through a jump, so
    // the first search after landing can come sooner than 0.2 seconds.
    checkOverlapTimer_ += Time::Delta();
    if (checkOverlapTimer_ < kPickUpPeriod) return;
    checkOverlapTimer_ = 0;

    using namespace court::layers;
    Ball* ball = pc_->gameController->ball.Get();
    if (ball && Physics::OverlapCircle(object().Position(), kPickUpRadius, {kBall, kAboveRimBall, kReadyToRebound}))
        GetTheBall(*ball);
}

void BallCatcher::OnTriggerEnter(Collider& other) {
    if (Ball* ball = Ball::Of(other)) {
        // GetBall zeroes timeWithoutBall and it grows only once the ball is gone, so this turns
        // away a holder as well as a shooter whose ball is just leaving the hands.
        if (pc_->timeWithoutBall >= PlayerController::kBufferAfterShootingBall) GetTheBall(*ball);
    } else if (height_ == Height::Low && other.HasTag(court::tags::kUnderHoop)) {
        pc_->isUnderHoop = true;
        if (Tutorial* tutorial = pc_->ActiveTutorial()) tutorial->EnteredUnderHoop();
    } else if (height_ == Height::Middle && other.HasTag(court::tags::kPlayerMiddle) && CanSteal()) {
        Steal();
    }
}

void BallCatcher::OnTriggerExit(Collider& other) {
    if (height_ == Height::Low && other.HasTag(court::tags::kUnderHoop)) pc_->isUnderHoop = false;
}

bool BallCatcher::CanTake(const Ball& ball) const {
    if (ball.didScore || ball.aboutToBeDestroyed) return false;
    if (ball.isDirectlyAboveCylinder && !ball.canBeBlocked) return false;
    // Raised hands leave the opponent's fresh shot to the blocker.
    const bool freshShot = !ball.isTipoff && ball.secondsAlive < kFreshShotAge;
    // Whoever held the ball within the last 2 seconds is exempt, because the fresh shot may be
    // their own.
    if (height_ == Height::High && freshShot && !pc_->HadBallLately()) return false;
    return height_ != Height::Low || pc_->grounded;
}

void BallCatcher::GetTheBall(Ball& ball) {
    if (!CanTake(ball)) return;

    // A shot 0.4 seconds old is intercepted, one of 0.6 seconds is a rebound, and a tip-off ball
    // is neither.
    const bool intercepted = !ball.isTipoff && ball.secondsAlive < kFreshShotAge;
    const bool personsRebound = !ball.isTipoff && !intercepted && !pc_->isComputer;
    if (intercepted) Intercept();
    if (personsRebound) ++Stats::Match().numRebounds;

    pc_->GetBall();
    PlayCatch();
    const auto& voiceOvers = pc_->gameController->voiceOvers;
    if (personsRebound && !pc_->grounded && voiceOvers) voiceOvers->PlayGetsRebound();

    // Another zone can touch the same ball before it is gone; with the flag up, CanTake refuses
    // it, so one ball gives one catch.
    ball.aboutToBeDestroyed = true;
    ball.object().Destroy();
}

void BallCatcher::Intercept() const {
    const GameController& game = *pc_->gameController;
    if (!pc_->isComputer) ++Stats::Match().numBlocks;
    GameSounds::instance->Play_chime_2_beeps();
    if (game.voiceOvers) game.voiceOvers->PlayInterceptedShot(!pc_->isComputer, IsWomensMatch());
    game.ballVisual->ShortFlicker();
    GameVibrations::instance->PlayBlockCatch();
}

// Raised hands that catch in the air set no trigger here.
void BallCatcher::PlayCatch() const {
    if (height_ == Height::Low)
        pc_->anim->SetTrigger("PickupBall");
    else if (height_ == Height::Middle)
        pc_->anim->SetTrigger("PickupBallMiddle");
    else if (pc_->grounded)
        pc_->anim->SetTrigger("CatchOnGround");
}

bool BallCatcher::CanSteal() const {
    const PlayerController& holder = *pc_->opponent;
    if (!pc_->sprintBar->isFull || !pc_->grounded) return false;
    // BallShouldFlicker relies on this rule: it gives a person no warning in the scrimmage.
    if (pc_->isComputer && pc_->gameController->inScrimmage) return false;

    // A person's wind-up protects the ball at once, the computer's only when it is complete.
    const bool protecting = (holder.jumpShotWindingup && !holder.isComputer) ||
                            holder.jumpShotWindupTimer >= PlayerController::kJumpShotWindupLength;
    // The holder's timeWithBall stands still in the air, so only time on the ground counts toward
    // the 2.25 seconds.
    return holder.hasBall && holder.sprintBar->isTired && holder.grounded && !protecting &&
           holder.timeWithBall > kStealAfterHolding;
}

void BallCatcher::Steal() {
    const GameController& game = *pc_->gameController;
    if (!pc_->isComputer) ++Stats::Match().numSteals;
    // The opponent lets go before this player takes hold, so hasBall is not true for both at once.
    pc_->opponent->BallStolen();
    game.ballVisual->ShortFlicker();
    pc_->GetBall();
    pc_->anim->SetTrigger("PickupBall");
    GameSounds::instance->Play_chime_2_beeps();
    if (game.voiceOvers) game.voiceOvers->PlayStolen(!pc_->isComputer, IsWomensMatch());
    GameVibrations::instance->PlayStolen();
}

}  // namespace dunkora
