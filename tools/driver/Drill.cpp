/*
 * Stages single plays on a running match by writing the players' state directly, and lets game
 * time pass through the Driver. The constructor takes the match over, `Stage` sets up a fresh
 * play, and `Press`, `Release`, `JumpShot` and `RunTo` act in it. `AwaitShot` and `Follow` then
 * work on the ball object that the shot brings into the game. A condition that is not met in time
 * ends in a `PlayFailure`.
 */
#include "driver/Drill.h"

#include "driver/Driver.h"
#include "match/controls/GameControls.h"
#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/hud/GameScore.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/Shooter.h"
#include "match/player/SprintBar.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr double kLongestMove = 6;
/// Long enough for a catch to be gathered and the feet to be set.
constexpr double kSettleSeconds = 0.3;

void Require(bool happened, const char* what) {
    if (!happened) throw PlayFailure(what);
}

}  // namespace

Drill::Drill(Driver& driver, GameController& game)
    : user(game.Controller(0)), computer(game.Controller(1)), driver_(driver), game_(game) {
    // Both go off before the wait, so the frames that it runs already pass without them.
    game.gameControls->object().SetActive(false);
    computer.computerAI->SetEnabled(false);
    Require(driver.RunUntil([&] { return game.playingGame; }), "the match did not start");
}

void Drill::Stage(PlayerController& attacker, float distance, std::optional<float> defenderGap) {
    game_.StopRoutines();
    game_.playingGame = true;
    game_.score->Reset();
    if (game_.ball) {
        // Marked while the object is still there to be written to. With the old ball gone,
        // `AwaitShot` cannot mistake it for the next shot.
        game_.ball->aboutToBeDestroyed = true;
        game_.ball->object().Destroy();
    }

    attacker.object().SetActive(true);
    attacker.opponent->object().SetActive(defenderGap.has_value());
    const float forward = attacker.AttackDirection();
    // `distance` is measured from the hoop to the hands, not to the player's own position. With
    // the hoop at 10, an attack toward positive x, a distance of 3 and hands 0.5 ahead, the player
    // stands at 6.5.
    const float toHands = court::kShootingPoint.x * attacker.stature->LocalScale().x;
    Place(attacker, attacker.shooter->hoop.x - forward * (distance + toHands));
    // Off the court, the defender counts as beaten.
    Place(*attacker.opponent, attacker.X() + forward * defenderGap.value_or(-court::kWallX));
    // Lets physics step with the players in their new places before the ball is handed over.
    driver_.Wait(2 * Time::kFixedStep);
    attacker.GetBall();
    driver_.Wait(kSettleSeconds);
}

void Drill::Place(PlayerController& player, float x) {
    // Routines stop before the reset, so that none left from the last play can write over it.
    player.StopRoutines();
    player.Reset();
    player.SetMove(0);
    player.sprintBar->Reset();
    player.object().SetPosition({x, court::kPlayerStart.y});
}

void Drill::Press(PlayerController& player) {
    player.SetJumpButtonDown(true);
    driver_.Frame();
    player.SetJumpButtonDown(false);
}

void Drill::Release(PlayerController& player) {
    player.SetJumpButtonUp(true);
    driver_.Frame();
    player.SetJumpButtonUp(false);
}

void Drill::JumpShot(PlayerController& player, float releaseSpeed) {
    Press(player);
    // A player on the ground has no upward speed either, so the time in the air must count too. A
    // `releaseSpeed` of 0 lets go at the top of the jump, a positive one on the way up. Losing the
    // ball also ends the wait, and the button is still released.
    const auto isTime = [&] {
        return !player.hasBall || (player.timeNotGrounded > 0 && player.Velocity().y <= releaseSpeed);
    };
    Require(driver_.RunUntil(isTime, kLongestMove), "the player did not jump");
    Release(player);
}

void Drill::RunTo(PlayerController& player, float distance) {
    // The move stays set on return, so the player runs on until it is changed or the next `Stage`
    // clears it.
    player.SetMove(player.AttackDirection());
    Require(driver_.RunUntil([&] { return player.DistanceToHoop() <= distance; }, kLongestMove),
            "the player did not get there");
}

Ball& Drill::AwaitShot() {
    Require(driver_.RunUntil([&] { return static_cast<bool>(game_.ball); }, kLongestMove), "no shot came");
    return *game_.ball;
}

Drill::Outcome Drill::Follow() {
    const Ref<Ball> ball = AwaitShot();
    Outcome outcome;
    const auto isOver = [&] {
        if (!ball) return true;
        const Vec2 at = ball->object().Position();
        const bool dropped = ball->previousPosition.y > court::kHoop.y && at.y <= court::kHoop.y;
        // The inner `abs` folds both hoops onto one side. With a hoop at 10, a ring radius of 0.5
        // and a ball radius of 0.3, a ball at -9.9 is 0.1 off and inside the 0.2 allowed.
        const bool inRing = std::abs(std::abs(at.x) - court::kHoop.x) < court::kRingRadius - court::kBallRadius;
        // Rebuilt on each check, so the last one before the ball vanishes stands. Only `uncounted`
        // carries over, since the drop shows in a single check, and a score that is counted later
        // clears it.
        outcome = {.made = ball->didScore,
                   .touchedRim = ball->numRimHits > 0,
                   .blocked = ball->wasBlocked,
                   .uncounted = !ball->didScore && (outcome.uncounted || (dropped && inRing))};
        // A low ball that is still rising may yet go in, so height alone does not end the play.
        return ball->didScore || (at.y < court::kTipOff.y && ball->rb->Velocity().y < 0);
    };
    Require(driver_.RunUntil(isOver, kLongestMove), "the ball is stuck");
    return outcome;
}

}  // namespace dunkora
