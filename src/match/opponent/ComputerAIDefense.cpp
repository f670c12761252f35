// Without the ball: guarding the user, jumping at shots and fakes, and going after loose balls.

#include <array>

#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/PlayerController.h"
#include "match/player/PlayerState.h"
#include "match/player/Shooter.h"
#include "match/player/SprintBar.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

using enum PlayerState::Location;

/// Seconds between two choices of a defence.
constexpr float kDefenseLength = 3;
/// Once in position, it holds a special defence for this long.
constexpr float kSpecialDefenseLength = 0.5f;

// How far it stands from the user, on the side of its own hoop.
constexpr float kStandardStandOff = 1.1f;
constexpr float kTightStandOff = 0.5f;
constexpr float kSaggingStandOff = 2.5f;
constexpr float kStealStandOff = -2.5f;
constexpr float kUnderHoopStandOff = 0.9f;
constexpr float kInPosition = 0.1f;

constexpr float kStealAfterHolding = 2.25f;
/// By this many fakes it has caught on.
constexpr int kFakesToLearn = 4;
constexpr float kSpringHold = 0.65f;
/// Seconds after its own shot in which it neither jumps at the user nor follows the ball.
constexpr float kFollowThrough = 0.75f;

/// A ball above this height is worth a jump; below it, it has to be stood over.
constexpr float kHighBall = -1;
constexpr float kJumpForBallAbove = -0.95f;
constexpr float kHighBallTolerance = 0.5f;
constexpr float kLowBallTolerance = 0.1f;
/// It never jumps for a ball at its own hoop, which it might tip in.
constexpr float kOwnHoopFrom = 5.75f;
constexpr int kLevelToJumpForBall = 10;
constexpr float kTipOffLength = 3;
constexpr float kScrimmageFetchDelay = 3.5f;

int StepToward(float target, float x, float tolerance) {
    return x < target - tolerance ? 1 : x > target + tolerance ? -1 : 0;
}

float EitherOf(float a, float b) {
    return Random::Chance(50) ? a : b;
}

}  // namespace

// Choosing a defence

void ComputerAI::SetDefense(float dt) {
    defenseTimer_ += dt;
    if (defenseTimer_ <= kDefenseLength) return;
    defenseTimer_ = 0;

    const bool moving = xMovement_ != 0;
    if (!moving && ShouldGoForSteal()) {
        defense_ = Defense::Steal;
    } else if (moving || Random::Chance(75)) {
        SetNewDefenseLocation();
        SetAnticipateShotTime();
    }
    if (User().isUnderHoop) ContestUnderHoop();
}

bool ComputerAI::ShouldGoForSteal() const {
    return User().sprintBar->isTired && User().timeWithBall > kStealAfterHolding && !Stamina().isTired &&
           (skill_.defeatVozDefense || Random::Chance(50));
}

void ComputerAI::SetNewDefenseLocation() {
    constexpr std::array kChoices{Defense::Standard, Defense::NoJumpShot, Defense::NoDrive};
    defense_ = skill_.defeatVozDefense ? Defense::Standard : Random::Pick(kChoices);
}

/// The sooner it commits, the more fakes it falls for.
void ComputerAI::SetAnticipateShotTime() {
    const int roll = Random::Int(0, 100);
    const bool patient =
        roll > 65 || (roll >= 5 && skill_.defeatVozDefense) || User().shooter->GetNumPumpFakes() >= kFakesToLearn;
    anticipateShotTime_ = patient ? 0.38f : roll < 33 ? 0.15f : 0.25f;
}

void ComputerAI::ContestUnderHoop() {
    if (skill_.defeatVozDefense && Random::Chance(50)) return;
    const auto user = opponentState->currentLocation;
    if (user == DirectlyBehindBall || user == FarBehindBall || (user == DirectlyOnTopOfBall && Random::Chance(10)))
        SpringNow();
}

// Moving

int ComputerAI::GuardUser() {
    const PlayerController& user = User();
    if (skill_.defeatVozDefense && user.jumpShotWindupTimer > 0.05f) defense_ = Defense::NoJumpShot;
    if (user.jumpShotWindingup && user.jumpShotWindupTimer > anticipateShotTime_ && !pc->springing && !aboutToSpring_) {
        StartRoutine(Spring());
        return xMovement_;
    }

    const float x = pc->X();
    if (x > court::kBaselineX && x < user.X() + kStandardStandOff) return 0;
    if (const int step = StepToward(user.X() + StandOff(), x, kInPosition)) return step;

    if (defenseTimer_ >= kSpecialDefenseLength) defense_ = Defense::Standard;
    return pc->grounded ? 0 : xMovement_;
}

float ComputerAI::StandOff() const {
    if (User().isUnderHoop) return kUnderHoopStandOff;
    switch (defense_) {
        case Defense::NoJumpShot: return kTightStandOff;
        case Defense::NoDrive: return kSaggingStandOff;
        case Defense::Steal: return kStealStandOff;
        case Defense::Standard: break;
    }
    return kStandardStandOff;
}

int ComputerAI::FetchBall() {
    const Ball* ball = pc->gameController->ball.Get();
    if (!ball) return xMovement_;
    if (pc->timeOnGround < GetFetchBallDelay()) {
        const bool watches = ball->secondsAlive > kFollowThrough || pc->GetTimeSinceLastShot() <= kFollowThrough;
        return watches ? 0 : xMovement_;
    }

    const Vec2 at = ball->object().Position();
    const float tolerance = at.y > kHighBall ? kHighBallTolerance : kLowBallTolerance;
    const bool inReach = at.x < kOwnHoopFrom && std::abs(at.x - pc->X()) <= 10 * tolerance && at.y >= kJumpForBallAbove;
    if (inReach && skill_.defenseLevel >= kLevelToJumpForBall && pc->GetTimeSinceStartOfPlay() > kTipOffLength)
        SpringNow();
    return StepToward(at.x, pc->X(), tolerance);
}

/// Seconds it stands after landing before it goes after a loose ball.
float ComputerAI::GetFetchBallDelay() const {
    if (pc->gameController->inScrimmage) return kScrimmageFetchDelay;
    if (pc->GetTimeSinceStartOfPlay() < timeToWaitBeforeCanMove_ + 0.5f) return 0;
    if (!pc->lastAirWasFromShot) return skill_.offenseLevel < 20 ? 0.5f : 0;
    if (skill_.defeatVozOffense) return 0.08f;
    return skill_.offenseLevel < 100 ? 0.35f + (100 - skill_.offenseLevel) * 0.01f : 0.2f;
}

// Jumping

void ComputerAI::SpringNow() {
    RestartMovementTimer();
    secondsToHoldJumpButton_ = kSpringHold;
    aboutToSpring_ = false;
}

/// A jump at the user's shot, after its reaction time. Now and then it thinks better of it.
Routine ComputerAI::Spring() {
    if (pc->springing || pc->gameController->inScrimmage || pc->timeWithoutBall < kFollowThrough) co_return;
    RestartMovementTimer();
    aboutToSpring_ = true;
    co_await Seconds(GetSpringDelay());
    if (Random::Chance(90) || (skill_.defeatVozDefense && Random::Chance(75))) secondsToHoldJumpButton_ = kSpringHold;
    aboutToSpring_ = false;
}

float ComputerAI::GetSpringDelay() {
    const float reaction = defendingLayup_ ? LayupReaction() : JumpShotReaction();
    defendingLayup_ = false;
    const bool overEager = Random::Chance(10) && (!skill_.defeatVozDefense || Random::Chance(25));
    return overEager ? EitherOf(0.05f, 0.01f) : reaction;
}

float ComputerAI::LayupReaction() const {
    if (skill_.defeatVozDefense && Random::Chance(98)) return 0.01f;
    if (pc->gameController->ComputerCloseToWinning()) return 0.4f;
    return Random::Chance(50) ? 0.08f : EitherOf(0.3f, 0.01f);
}

float ComputerAI::JumpShotReaction() const {
    const bool sharp = skill_.defeatVozDefense || Random::Int(1, 100) < skill_.defenseLevel;
    return sharp ? EitherOf(0.1f, 0.15f) : EitherOf(0.55f, 0.35f);
}

// Answering the user's moves

void ComputerAI::OpponentPumpFaked(int numPumpFakes) {
    if (!Random::Chance(gameComputer->GetChanceOfGoingForPumpFake())) return;
    if (numPumpFakes >= kFakesToLearn && defense_ == Defense::Standard) return;
    if (pc->timeOnGround < 0.15f && Random::Chance(50)) return;

    StartRoutine(Spring());
    xMovement_ = std::min(xMovement_, 0);
    RestartMovementTimer();
}

void ComputerAI::OpponentStartedLayup() {
    defendingLayup_ = true;
    StartRoutine(Spring());
}

void ComputerAI::OpponentStartedFirstDribbleWindup() {
    if (CanReactToDribble() && User().hasTripleThreat) SagOff(EitherOf(1.5f, 0.5f));
}

/// The more jab steps it has seen, the less it falls for them.
void ComputerAI::OpponentCancelledFirstDribbleWindup(int numWindups) {
    if (CanReactToDribble() && !Random::Chance(10 * numWindups))
        SagOff(skill_.defeatVozDefense ? 0.5f : EitherOf(4.5f, 3.55f));
}

bool ComputerAI::CanReactToDribble() const {
    return pc->grounded && !pc->springing && !User().sprintBar->isTired;
}

void ComputerAI::SagOff(float secondsToNextChoice) {
    defense_ = Defense::NoDrive;
    defenseTimer_ = kDefenseLength - secondsToNextChoice;
}

}  // namespace dunkora
