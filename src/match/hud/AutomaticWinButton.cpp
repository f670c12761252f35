#include "match/hud/AutomaticWinButton.h"

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "match/flow/GameController.h"
#include "match/hud/GameScore.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

constexpr char kAutoWinEnabled[] = "AUTO_WIN_ENABLED";
constexpr double kSecondsShown = 4;
constexpr int kTapsToWin = 5;
/// Added to the game clock, so that the match seems to have been played.
constexpr float kBaseSeconds = 25;
constexpr float kSecondsPerRoll = 3;

}  // namespace

void AutomaticWinButton::Start() {
    StartRoutine(HideUnlessEnabled());
}

Routine AutomaticWinButton::HideUnlessEnabled() {
    co_await UnscaledSeconds(kSecondsShown);
    if (!IsAllowed()) object().SetActive(false);
}

bool AutomaticWinButton::IsAllowed() const {
    return PlayerPrefsHelper::GetInt(kAutoWinEnabled) != 0 || gameController->inTutorial;
}

void AutomaticWinButton::OnClick() {
    // Shown to everybody for a moment, it must not work for everybody.
    if (!IsAllowed()) return;
    if (++numClicks < kTapsToWin) return;
    GameController& game = *gameController;
    if (game.inTutorial) {
        PlayerPrefsHelper::SetInt(prefs::kStartedScrim, 1, kLocalOnly);
        PlayerPrefsHelper::SetInt(prefs::kCompletedScrim, 1, kLocalOnly);
    }
    game.AddGameSeconds(kBaseSeconds + kSecondsPerRoll * Random::Float(1, 4));

    // Each from the first number up to the second, excluded: the user always wins.
    MatchStats& stats = Stats::Match();
    stats.numMakes = Random::Int(4, 7);
    stats.numShots = Random::Int(8, 12);
    stats.num3PtMakes = Random::Int(0, 1);
    stats.num3PtShots = Random::Int(1, 4);
    stats.numRebounds = Random::Int(0, 6);
    stats.numSteals = Random::Int(0, 3);
    stats.numBlocks = Random::Int(0, 5);
    stats.numPoints = Random::Int(11, 14);
    stats.p1Score = stats.numPoints;
    stats.p2Score = Random::Int(0, 11);

    GameScore& score = *game.score;
    score.player1Score = stats.p1Score;
    score.player2Score = stats.p2Score;
    score.UpdateScoreBoard(stats.p1Score, stats.p2Score);
    game.EndGame(false);
}

}  // namespace dunkora
