#include "driver/Bot.h"

#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "match/player/Shooter.h"
#include "match/player/SprintBar.h"
#include "platform/physics/RigidBody.h"

namespace dunkora {
namespace {

/// Seconds between two looks at the court when it does not have the ball.
constexpr float kQuickestThought = 0.06f;
constexpr float kSlowestThought = 0.2f;

// Distances from the hoop.
constexpr float kLayupRange = 1.2f;
constexpr float kDunkRange = 3.9f;
constexpr float kShootingRange = 11;
/// With the defender this far off, a shot is open.
constexpr float kOpenSpace = 3;
constexpr float kStepBackSeconds = 0.3f;
/// Tired, it gets the shot off before the ball can be stolen.
constexpr float kHurryAfter = 1.6f;

/// It aims to let go just after the top of the jump, and errs by up to this much speed either way.
constexpr float kBestRelease = -0.4f;
constexpr float kReleaseError = 4.5f;
constexpr float kLayupRelease = 3;
constexpr float kGiveUpOnDunk = -6;

constexpr float kGuardDistance = 1.2f;
constexpr float kBlockRange = 2.6f;
/// Longer than any pump fake.
constexpr float kBlockAfterWindup = 0.3f;
/// The two bodies have to be apart before a steal can begin.
constexpr float kStealRunUp = 1.1f;

/// From a press to the top of a block jump, and the heights that the hands cover there.
constexpr float kSecondsToPeak = 0.5f;
constexpr float kLowestLeap = 0.8f;
constexpr float kHighestLeap = 2.7f;
constexpr float kStandingReach = 0.3f;
/// By this age a shot has gone in or missed.
constexpr float kShotFlight = 1.5f;

Vec2 BallAfter(const Ball& ball, float seconds) {
    return ball.object().Position() + (ball.rb->Velocity() - Vec2(0, court::kGravity * seconds / 2)) * seconds;
}

/// Where a ball in the air will come within reach.
float CatchX(const Ball& ball) {
    const float height = ball.object().Position().y - kStandingReach;
    const float rise = ball.rb->Velocity().y;
    if (height <= 0) return BallAfter(ball, kSlowestThought).x;
    return BallAfter(ball, (rise + std::sqrt(rise * rise + 2 * court::kGravity * height)) / court::kGravity).x;
}

}  // namespace

Bot::Bot(const PlayerController& player, std::uint32_t seed) : me_(player), dice_(seed) {}

Intent Bot::Think(float dt) {
    if (me_->hasBall && !hadBall_) {
        plan_ = Plan::Drive;
        planTime_ = 0;
        patience_ = Between(0.9f, 2.6f);
    }
    hadBall_ = me_->hasBall;
    planTime_ += dt;
    untilNextThought_ -= dt;

    if (me_->hasBall || untilNextThought_ <= 0) {
        intent_ = Decide();
        untilNextThought_ = Between(kQuickestThought, kSlowestThought);
    }
    return intent_;
}

Intent Bot::Decide() {
    const GameController& game = *me_->gameController;
    if (!game.playingGame) return {};
    if (me_->hasBall) return Attack();
    if (me_->opponent->hasBall) return Defend();
    if (game.ball) return game.ball->didScore ? Intent{} : Chase(*game.ball);
    return game.inTutorial ? FollowLesson() : Intent{};
}

// With the ball

Intent Bot::Attack() {
    if (me_->jumpShotWindingup) return HoldShot();
    if (!me_->grounded) return {};

    const float distance = me_->DistanceToHoop();
    const bool canDunk = distance < kDunkRange && distance < me_->GetDistanceForLayup() && me_->IsDunk(distance);
    const bool pastTheHoop = (me_->shooter->object().Position().x - me_->shooter->hoop.x) * Forward() > 0;
    if (canDunk || pastTheHoop || distance < kLayupRange || !me_->hasDribble) return StartShot();

    RevisePlan();
    switch (plan_) {
        case Plan::Drive: return {.move = Forward()};
        case Plan::StepBack: return {.move = -Forward()};
        case Plan::Shoot: break;
    }
    return StartShot();
}

void Bot::RevisePlan() {
    const float distance = me_->DistanceToHoop();
    const float defender = DefenderAhead();
    const Plan before = plan_;
    if (plan_ == Plan::StepBack) {
        if (planTime_ > kStepBackSeconds) plan_ = Plan::Shoot;
    } else if (defender > 0 && distance < kShootingRange && distance > Shooter::LAYUP_DISTANCE) {
        const bool hurried = me_->sprintBar->isTired && me_->timeWithBall > kHurryAfter;
        if (defender > kOpenSpace)
            plan_ = Plan::Shoot;
        else if (plan_ == Plan::Drive && (hurried || planTime_ > patience_))
            plan_ = Plan::StepBack;
    }
    if (plan_ != before) planTime_ = 0;
}

float Bot::DefenderAhead() const {
    const PlayerController& defender = *me_->opponent;
    return defender.IsLive() ? (defender.X() - me_->X()) * Forward() : -1;
}

Intent Bot::StartShot() {
    const bool layup = me_->DistanceToHoop() < me_->GetDistanceForLayup();
    const float error = (Between(-kReleaseError, kReleaseError) + Between(-kReleaseError, kReleaseError)) / 2;
    releaseSpeed_ = layup ? kLayupRelease : kBestRelease + error;
    return {.move = layup ? intent_.move : 0, .jump = Press()};
}

Intent Bot::HoldShot() const {
    const bool airborne = me_->isJumpShooting && me_->timeNotGrounded > 0;
    const float release = me_->dunkWindingup ? kGiveUpOnDunk : releaseSpeed_;
    return {.move = intent_.move, .jump = !airborne || me_->Velocity().y > release};
}

// Against the ball

Intent Bot::Defend() const {
    const PlayerController& holder = *me_->opponent;
    if (CanSteal()) return {.move = RunThroughHolder()};

    const bool goingUp = holder.isJumpShooting || holder.jumpShotWindupTimer > kBlockAfterWindup;
    const bool near = std::abs(holder.X() - me_->X()) < kBlockRange;
    // Standing still is what refills the bar, so it lets a tired holder wander.
    const float slack = holder.sprintBar->isTired && !me_->sprintBar->isFull ? 3 : 0.5f;
    return {.move = Toward(holder.X() - Forward() * kGuardDistance, slack), .jump = goingUp && near && Press()};
}

bool Bot::CanSteal() const {
    const PlayerController& holder = *me_->opponent;
    return me_->sprintBar->isFull && holder.sprintBar->isTired && holder.timeWithBall > 2 && !holder.isJumpShooting;
}

int Bot::RunThroughHolder() const {
    const float toHolder = me_->opponent->X() - me_->X();
    if (std::abs(toHolder) > kStealRunUp) return toHolder > 0 ? 1 : -1;
    const bool againstWall = intent_.move * me_->X() > court::kBaselineX;
    return intent_.move != 0 && !againstWall ? intent_.move : me_->X() > 0 ? -1 : 1;
}

// After a loose ball

Intent Bot::Chase(const Ball& ball) const {
    const bool shotInFlight = !ball.isTipoff && !ball.wasBlocked && ball.numRimHits == 0 &&
                              ball.secondsAlive < kShotFlight && !me_->gameController->inTutorial;
    // Most misses come off the front of the rim.
    const float x =
        shotInFlight ? std::clamp(CatchX(ball), -court::kShootTarget.x, court::kShootTarget.x) : CatchX(ball);
    return {.move = Toward(x, 0.4f), .jump = !shotInFlight && ShouldJumpFor(ball) && Press()};
}

bool Bot::ShouldJumpFor(const Ball& ball) const {
    const Vec2 then = BallAfter(ball, kSecondsToPeak);
    return me_->grounded && me_->opponent->IsLive() && then.y > kLowestLeap && then.y < kHighestLeap &&
           std::abs(then.x - me_->X()) < 1.2f;
}

/// Until the first ball is thrown, the tutorial wants a run to the hoop and then a jump.
Intent Bot::FollowLesson() const {
    if (!me_->isUnderHoop) return {.move = Toward(me_->shooter->hoop.x, 0)};
    return {.jump = me_->timeOnGround > 2 && Press()};
}

int Bot::Toward(float x, float tolerance) const {
    const float gap = x - me_->X();
    return std::abs(gap) <= tolerance ? 0 : gap > 0 ? 1 : -1;
}

int Bot::Forward() const {
    return me_->isPlayer2 ? -1 : 1;
}

float Bot::Between(float low, float high) {
    return std::lerp(low, high, static_cast<float>(dice_()) / static_cast<float>(std::minstd_rand::max()));
}

}  // namespace dunkora
