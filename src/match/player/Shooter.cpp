/*
 * Watches a player's wind-up in each update and ends it as a pump fake, a jump shot, a layup or a
 * dunk. A button release, or a landing after a long hold, starts a routine that may wait for the
 * earliest moment allowed, ends the wind-up, starts the player's own ShotBall and launches a new
 * ball. DunkTriggered is a shorter way into the same routine. isLayup_ is a copy taken when the
 * wind-up starts, since EndShotWindup clears the player's own flag before the launch.
 * GameController gets the ball last, once its velocity is set.
 */
#include "match/player/Shooter.h"

#include "core/audio/GameSounds.h"
#include "core/model/FlurryAnalytics.h"
#include "match/commentary/VoiceOvers.h"
#include "match/court/Ball.h"
#include "match/flow/GameController.h"
#include "match/hud/GameScore.h"
#include "match/opponent/ComputerAI.h"
#include "match/opponent/GameComputer.h"
#include "match/player/PlayerController.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

// Seconds into the wind-up before which the ball stays in the hand.
constexpr float kEarliestLayup = 0.17f;
constexpr float kEarliestDunk = 0.24f;
constexpr float kEarliestJumpShot = PlayerController::kJumpShotWindupLength + 0.12f;
/// A shot held this long is let go on landing.
constexpr float kLongestHold = 0.75f;
constexpr float kWristFlick = 0.02f;

/// Degrees a second.
constexpr float kBackspin = 550;
/// A computer that must not win is left its threes; its holds see to those.
constexpr float kForcedMissRange = 9.25f;
/// Up to this score a weak computer's layups are left alone.
constexpr int kFreeLayupPoints = 3;

}  // namespace

void Shooter::StartedShotWindup(bool isLayup) {
    isLayup_ = isLayup;
    // A new wind-up must not be cut short by a shot left waiting from the last one.
    pendingShot_.Stop();
}

float Shooter::GetDistanceToHoop(Vec2 pos) const {
    return std::abs(pos.x - hoop.x);
}

float Shooter::ShotDistance() const {
    return GetDistanceToHoop(object().Position());
}

void Shooter::Update() {
    const PlayerController& player = *playerController;
    if (!player.gameController->playingGame || !player.hasBall || !player.jumpShotWindingup) return;
    if (pendingShot_.IsRunning() || !IsReleased()) return;

    // Up to the end of the wind-up a release fakes a jump shot, but a layup can't be faked. The
    // delay tops the clock up to the earliest launch: a layup let go at 0.05 waits 0.12 and leaves
    // at 0.17. Past that time the delay is negative and Shoot doesn't wait.
    if (isLayup_ || player.jumpShotWindupTimer > PlayerController::kJumpShotWindupLength)
        Release(EarliestRelease() - player.jumpShotWindupTimer, false);
    else
        PumpFake();
}

bool Shooter::IsReleased() const {
    const PlayerController& player = *playerController;
    // isJumpShooting tells a landing from a player who has yet to leave the floor.
    const bool landed = player.jumpShotWindupTimer >= kLongestHold && player.isJumpShooting && player.grounded;
    return player.GetJumpButtonUp() || landed;
}

float Shooter::EarliestRelease() const {
    if (!isLayup_) return kEarliestJumpShot;
    return playerController->dunkWindingup ? kEarliestDunk : kEarliestLayup;
}

void Shooter::DunkTriggered() {
    // Replaces a release that is still waiting, so the rim contact isn't held back by
    // kEarliestDunk.
    if (playerController->dunkWindingup && playerController->jumpShotWindingup) Release(0, true);
}

void Shooter::Release(float delay, bool dunkTriggered) {
    // The press is used up here, and stopping the old routine below keeps one shot from launching
    // two balls.
    playerController->SetJumpButtonDown(false);
    playerController->SetJumpButtonUp(false);
    pendingShot_.Stop();
    pendingShot_ = StartRoutine(Shoot(delay, dunkTriggered));
}

void Shooter::PumpFake() {
    PlayerController& player = *playerController;
    ++numPumpFakes_;
    // Counted before the call, so the defender hears 1 for the first fake. The count returns to 0
    // on a shot or when Run ends the triple threat.
    if (ComputerAI* defender = player.opponent->ActiveAI()) defender->OpponentPumpFaked(numPumpFakes_);
    player.EndShotWindup();
    player.isDribbling = false;
    const auto& voiceOvers = player.gameController->voiceOvers;
    if (voiceOvers && !player.isPerformingStepBack) voiceOvers->PlayPumpFakes();
}

Routine Shooter::Shoot(float delay, bool dunkTriggered) {
    PlayerController& player = *playerController;
    numPumpFakes_ = 0;
    if (delay > 0) co_await Seconds(delay);
    // A steal or a timeout may have come in between.
    if (!player.jumpShotWindingup) co_return;

    player.EndShotWindup();
    player.StartRoutine(player.ShotBall(dunkTriggered));
    if (!isLayup_) co_await Seconds(kWristFlick);

    // Measured at launch, after the waits, so drift in the air counts; exactly 9.4 is a three.
    const bool is3PT = GetDistanceToHoop(frontToe->Position()) >= THREEPOINT_DISTANCE_FOR_TOE;
    Ball& ball = *Scene::Instantiate(ballTemplate, object().Position()).Get<Ball>();
    if (isLayup_)
        LaunchLayup(ball, dunkTriggered);
    else
        LaunchJumpShot(ball, is3PT);

    if (player.IsInLesson()) FlurryAnalytics::LogEvent(isLayup_ ? "LAYUP" : "JUMP_SHOT");
    GameSounds::instance->Play_tap();
    player.gameController->ShotBall(ball, !player.isPlayer2, is3PT, isLayup_, dunkTriggered);
}

void Shooter::LaunchLayup(Ball& ball, bool dunkTriggered) {
    const PlayerController& player = *playerController;
    const Vec2 mirror{player.AttackDirection(), 1};
    // The flight is worked out as if the player attacked to the right. For one attacking left, a
    // ball 1.5 to the right of the hoop becomes -1.5, and the same mirror turns the resulting
    // velocity back.
    const shot::Layup layup{(object().Position() - hoop) * mirror, player.SpeedTowardHoop()};

    const Vec2 velocity = (dunkTriggered ? shot::kDunkVelocity : shot::LayupVelocity(layup)) * mirror;
    ball.rb->SetVelocity(SpoilsLayup() ? shot::Spoiled(velocity) : velocity);
    ball.beingLayedUp = true;
    ball.wasDunked = dunkTriggered;
    if (dunkTriggered || shot::IsAboveRim(layup)) ball.SetToCanScore();
    if (dunkTriggered) GameSounds::instance->Play_dunk();

    const auto& voiceOvers = player.gameController->voiceOvers;
    if (voiceOvers && !shot::IsFloater(layup))
        voiceOvers->PlayShotLayup(!player.isComputer, ShotDistance(), dunkTriggered);
}

void Shooter::LaunchJumpShot(Ball& ball, bool is3PT) {
    const PlayerController& player = *playerController;
    const shot::Timing timing = shot::JudgeRelease(player.Velocity().y, player.grounded, player.isComputer);
    if (!player.isComputer) ReportTiming(timing);

    const Vec2 velocity = shot::JumpShotVelocity({.from = object().Position(),
                                                  .target = shootTarget,
                                                  .distance = ShotDistance(),
                                                  .arch = playerShootingArch_,
                                                  .timing = timing,
                                                  .isComputer = player.isComputer,
                                                  .mustMiss = MustMiss()});
    ball.rb->SetVelocity(velocity);
    // The sign follows the flight, so the ball turns backward whichever way it goes.
    ball.rb->SetSpin(velocity.x > 0 ? kBackspin : -kBackspin);
    Commentate(is3PT);
}

void Shooter::ReportTiming(shot::Timing timing) const {
    GameController& game = *playerController->gameController;
    // A late or well-timed release breaks the streak.
    game.numConsecutiveEarlyReleases = timing == shot::Timing::Early ? game.numConsecutiveEarlyReleases + 1 : 0;
    if (timing != shot::Timing::OnTime) game.ShowReleaseMsg(playerController->isPlayer2, timing == shot::Timing::Late);
}

void Shooter::Commentate(bool is3PT) {
    const PlayerController& player = *playerController;
    const GameController& game = *player.gameController;
    if (!game.voiceOvers) return;

    // Reckons from the score before this shot: at 19 in a game to 21, a two is enough. A shot by
    // player 2 is not announced as a winner.
    const bool forTheWin = !player.isPlayer2 && game.score->player1Score + (is3PT ? 3 : 2) >= game.GetPlayToScore();
    if (is3PT)
        StartRoutine(game.voiceOvers->PlayShotThree(!player.isComputer, forTheWin));
    else
        StartRoutine(game.voiceOvers->PlayShotTwo(!player.isComputer, ShotDistance(), forTheWin));
}

bool Shooter::MustMiss() const {
    const GameController& game = *playerController->gameController;
    return playerController->isComputer && game.gameComputer->NoWayPhysicallyPossibleToWin() &&
           ShotDistance() < kForcedMissRange && game.ComputerCloseToWinning();
}

bool Shooter::SpoilsLayup() const {
    const GameController& game = *playerController->gameController;
    if (!playerController->isComputer) return false;
    if (game.score->player2Score <= kFreeLayupPoints && !game.ComputerCloseToWinning()) return false;
    // The roll starts at 0, so at level 0 each layup that gets this far is fumbled, and a higher
    // level fumbles fewer.
    const bool fumbles = Random::Int(0, 2) >= game.gameComputer->GetOffenseLevel();
    return fumbles || game.inScrimmage || MustMiss();
}

}  // namespace dunkora
