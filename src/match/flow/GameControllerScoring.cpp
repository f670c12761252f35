/*
 * Follows a shot from its release to what comes after the basket. ShotBall notes the shooter and
 * the kind of shot in `lastShot_`; BallInBasket values the basket by that note, books the points
 * and starts a routine that pauses and then goes on to game over, the second half or a new play.
 * Whether the match is over is settled before the pauses and kept in `decided_`. EndGame is the
 * way in for a forfeit or another early end: it drops the running play, and both ways meet in
 * ShowGameOver, which saves the result and loads the next scene.
 */
#include "ads/model/AdMediation.h"
#include "core/audio/GameNoise.h"
#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/model/AnalyticsManager.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "core/tutorial/Tutorial.h"
#include "match/breaks/TimeoutButton.h"
#include "match/commentary/VoiceOvers.h"
#include "match/controls/GameControls.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "match/hud/GameScore.h"
#include "match/hud/WinnerMsg.h"
#include "match/player/PlayerController.h"
#include "match/player/SprintBar.h"
#include "online/model/PlayFabLeaderboard.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/services/GifRecorder.h"
#include "presentation/effects/Shadow.h"

namespace dunkora {
namespace {

// The pauses after a basket, in seconds.
constexpr float kUntilBuzzer = 0.95f;
constexpr float kUntilTrailEnds = 0.1f;
constexpr float kUntilTutorialTrailEnds = 0.25f;
constexpr float kUntilNextPlay = 0.5f;
constexpr float kUntilResults = 1.25f;

/// Hydration that a point costs the user's player, either value as likely as the other.
constexpr std::array kCostOfScoring{0.25f, 0.2f};
constexpr std::array kCostOfConceding{0.15f, 0.05f};

constexpr int kLiveEventHalfScore = 10;
constexpr int kLeagues = 5;
constexpr int kCloseToWinningMargin = 4;
constexpr float kHeldBallShadowOffset = -0.15f;
/// The statistics credit a little more time than the plays took.
constexpr float kRecordedSecondsFactor = 1.25f;

}  // namespace

void GameController::ShotBall(Ball& shot, bool p1ShotBall, bool is3PT, bool isLayup, bool dunkTriggered) {
    AdoptBall(shot);
    // CallBasket depends on this note when the ball drops in, so it is taken for both sides,
    // whereas the statistics below count only player 1's shots.
    lastShot_ = {p1ShotBall, is3PT, isLayup, dunkTriggered};
    timeoutButton->SetHasBall(false);
    if (!p1ShotBall) return;

    // A dunk outranks a layup when both flags are set, as it does in CallBasket.
    MarkReplayEvent(dunkTriggered ? 1 : isLayup ? 0 : -1);
    ++Stats::Match().numShots;
    if (is3PT) ++Stats::Match().num3PtShots;
    ShowShotHints();
}

void GameController::PlayerGotBall() {
    ballShadow->startingYOffset = kHeldBallShadowOffset;
    // The button follows the user's player alone, so a catch by the rival turns it off.
    timeoutButton->SetHasBall(playerController->hasBall);
    if (playerController->sprintBar->isTired && enemyPlayerController->sprintBar->isTired &&
        gameRoster->IsLowOnHydration())
        voiceOvers->PlayBothTeamsTired();
}

int GameController::BallInBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked) {
    // Once a basket has counted, the ball may touch the net again before the next throw; that must
    // not score twice.
    if (!playingGame) return 0;
    GameSounds::instance->Play_swoosh();
    gameNoise->PauseBgSqueaks();

    const int points = CallBasket(isEnemyBasket, numRimHits, wasBlocked);
    // Points go by the basket, not by the shooter: `isEnemyBasket` means that player 2 scores.
    if (!isEnemyBasket) {
        auto& stats = Stats::Match();
        ++stats.numMakes;
        if (points == 3) ++stats.num3PtMakes;
        stats.numPoints += points;
    }
    score->AddShot(isEnemyBasket, points);
    if (inTutorial) {
        StartRoutine(TutorialBasket());
    } else {
        // Cleared here and not after the pauses, so that nothing more counts meanwhile. The
        // tutorial leaves it set and throws its next ball from its own routine.
        playingGame = false;
        // The handle is kept so that StopPlay can cancel what follows the basket.
        afterBasket_ = StartRoutine(BallInBasketComplete(isEnemyBasket, points));
    }
    return points;
}

/// Values the basket, and lets the commentator and the device react to its kind.
int GameController::CallBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked) {
    // True when the shooter scored for their own side. Player 1's three into the basket that
    // scores for player 1 gives false != true, so 3 points; into the other one, true != true fails
    // and it is worth 2.
    const bool intoAttackedBasket = isEnemyBasket != lastShot_.byPlayer1;
    if (lastShot_.is3PT && intoAttackedBasket) {
        StartRoutine(voiceOvers->PlayMadeThree(numRimHits));
        GameVibrations::instance->PlayMadeThree();
        return 3;
    }
    if (lastShot_.dunkTriggered) {
        voiceOvers->PlayMadeDunk();
        GameVibrations::instance->PlayMadeDunk();
    } else if (lastShot_.isLayup) {
        voiceOvers->PlayMadeLayup();
        GameVibrations::instance->PlayMadeLayup();
    } else {
        StartRoutine(voiceOvers->PlayMadeTwo(numRimHits, wasBlocked));
        GameVibrations::instance->PlayMadeTwo();
    }
    return 2;
}

Routine GameController::TutorialBasket() {
    tutorialGUI->MadeShot(lastShot_.isLayup);
    co_await Seconds(kUntilTutorialTrailEnds);
    ShowBallTrail(false);
    co_await Seconds(kUntilNextPlay);
    NewTutorialPlay();
}

Routine GameController::BallInBasketComplete(bool isEnemyBasket, int points) {
    // PickToss reads this to give the ball to the side that conceded.
    p2ScoredLastPoint_ = isEnemyBasket;
    if (isLiveEvent_) PostLiveEventScore();
    if (!twoPlayerMode && !inScrimmage) ChargeHydration(isEnemyBasket, points);

    // Settled before the first pause, so that an EndGame call during the pauses returns at once
    // and the results appear only once.
    decided_ = IsEndOfGame();
    const bool userWon = score->player1Score >= playToScore_;
    // A basket can pass the half and win the match together; the win takes precedence.
    const bool halfReached = !decided_ && IsHalfReached();
    if (decided_) voiceOvers->PlayEndOfGame(userWon);

    // The three pauses add up to 0.95 + 0.1 + 0.5 = 1.55 seconds between the basket and what
    // follows.
    co_await Seconds(kUntilBuzzer);
    if (halfReached && HasHalfTimeBreak()) GameSounds::instance->Play_bball_buzzer();
    co_await Seconds(kUntilTrailEnds);
    ShowBallTrail(false);
    co_await Seconds(kUntilNextPlay);

    if (decided_) {
        StartRoutine(ShowGameOver(false));
        if (userWon) Celebrate();
    } else if (halfReached) {
        BeginSecondHalf();
    } else {
        NewPlay(false);
    }
}

void GameController::PostLiveEventScore() const {
    // Zero stands for no league yet. One from 1 to 5 is drawn and stored, the upper bound being
    // excluded, and later baskets keep it.
    if (PlayerPrefsHelper::GetInt(prefs::kLeagueNum) == 0)
        PlayerPrefsHelper::SetInt(prefs::kLeagueNum, Random::Int(1, kLeagues + 1), kLocalOnly);
    if (const auto& account = PlayFabManager::instance)
        account->UpdateStat(PlayFabLeaderboard::LeagueStatistic(), score->player1Score);
}

void GameController::ChargeHydration(bool isEnemyBasket, int points) {
    // A three by the user costs 3 * 0.25 = 0.75 or 3 * 0.2 = 0.6 of a full bar; conceding one
    // costs 0.45 or 0.15.
    const float cost = Random::Pick(isEnemyBasket ? kCostOfConceding : kCostOfScoring);
    gameRoster->UsePlayerHydration(static_cast<float>(points) * cost);
}

bool GameController::IsHalfReached() const {
    if (currentHalf_ != 1) return false;
    // Only the user's score counts here, because a single point by the rival already ends a live
    // event.
    if (isLiveEvent_) return score->player1Score >= kLiveEventHalfScore;
    // Doubling the score avoids a halved target rounded down: with 11 to play to, 5 gives 10 and
    // is not enough, 6 gives 12 and is.
    return 2 * std::max(score->player1Score, score->player2Score) >= playToScore_;
}

void GameController::BeginSecondHalf() {
    // Comes first because the next play reads the half for the rival's look and tuning and for its
    // count of plays.
    SetHalf(2);
    if (HasHalfTimeBreak()) {
        // No play is started on this path; the half-time routine takes over.
        StartRoutine(EnterHalfTime());
        return;
    }
    if (isLiveEvent_) {
        playerController->sprintBar->Reset();
        enemyPlayerController->sprintBar->Reset();
    }
    NewPlay(false);
}

// Judged from the score alone, so it can already be true while `decided_` is still false.
// GameRoster relies on it to hold back its hydration warning.
bool GameController::IsEndOfGame() const {
    return std::max(score->player1Score, score->player2Score) >= playToScore_ ||
           (isLiveEvent_ && score->player2Score > 0);
}

// With 11 to play to, the rival is close from 7 points on, as 7 + 4 = 11.
bool GameController::ComputerCloseToWinning() const {
    return isLiveEvent_ || score->player2Score + kCloseToWinningMargin >= playToScore_;
}

void GameController::ForfeitGame() {
    Time::SetScale(1);
    pauseDialog->SetActive(false);
    if (!AdMediation::IsIntAvail() && PlayerPrefsHelper::GetInt(prefs::kAdsOff) != 1) AdMediation::ReqInt();
    EndGame(true);
}

void GameController::EndGame(bool forfeit) {
    // Whichever end comes first stands; a later forfeit cannot change the result.
    if (decided_) return;
    decided_ = true;
    StopPlay();
    StartRoutine(ShowGameOver(forfeit));
}

void GameController::Celebrate() {
    if (!twoPlayerMode && !inPractice_ && !isLiveEvent_) {
        youWonMsg->SetActive(true);
        GameSounds::instance->Play_ascend_chime_bright_2();
    }
    StartRoutine(playerController->CelebrateWin());
}

Routine GameController::ShowGameOver(bool forfeit) {
    if (gifRecorder) gifRecorder->Pause();
    GameSounds::instance->Play_bball_buzzer();
    GameVibrations::instance->PlayEndGame();
    AnalyticsManager::LogEvent("endGameplay");
    // The pause before the results should run at normal speed, whatever scale the play had. The
    // clock is stopped only after it.
    Time::SetScale(1);

    // A forfeit is a loss even for the side in the lead, and a level score is not a win.
    const bool won = !forfeit && score->player1Score > score->player2Score;
    // Stored before the pause, so the figures are in place when the next scene loads.
    SaveResult(forfeit, won);
    if (!forfeit && !inPractice_ && !isLiveEvent_) ShowWinner(won);
    gameIsOver = true;
    if (!isLiveEvent_) voiceOvers->PlayEndOfGame(won);
    gameControls->object().SetActive(false);
    CloseHint();

    co_await Seconds(kUntilResults);
    Time::SetScale(0);
    AdMediation::DestroyCenterBanner();
    Scene::Load(twoPlayerMode ? "MainUI" : "GameResults");
}

void GameController::SaveResult(bool forfeit, bool won) const {
    auto& stats = Stats::Match();
    // The fraction is cut off: 90 seconds become 112.5 and are stored as 112.
    stats.numSeconds = static_cast<int>(gameSeconds_ * kRecordedSecondsFactor);
    stats.forfeited = forfeit;
    stats.p1Score = score->player1Score;
    stats.p2Score = score->player2Score;

    // The order matters, as one match may have several of these flags. A scrimmage is marked as
    // completed however it ended, while a forfeited regular match is not passed to SaveGame.
    if (isLiveEvent_)
        Stats::PlayedLiveEvent();
    else if (inScrimmage)
        StoreAndSend(prefs::kCompletedScrim, 1);
    else if (!twoPlayerMode && !inPractice_ && !inTutorial && !forfeit)
        Stats::SaveGame(won);
}

void GameController::ShowWinner(bool won) {
    if (twoPlayerMode) {
        twoPlayerWinnerMsgs[0]->Show(won);
        twoPlayerWinnerMsgs[1]->Show(!won);
    }
    // With two people at the device somebody has won either way, so the crowd cheers for both
    // results.
    if (twoPlayerMode || won) GameSounds::instance->Play_crowd_long_cheer_01();
}

}  // namespace dunkora
