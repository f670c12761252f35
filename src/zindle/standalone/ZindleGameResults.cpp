/*
 * Stores a finished game and presents it in a second step. RecordGame counts the game, saves the
 * score and hands the outcome over as a FinishedGame, so SetScore can draw the panel without
 * storing anything twice. SetScore fills the panel, celebrates a new best and lets Interrupt
 * choose between an ad, the rating prompt and nothing.
 */
#include "zindle/standalone/ZindleGameResults.h"

#include <algorithm>
#include <tuple>

#include "ads/manager/AdsManager.h"
#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/model/FlurryAnalytics.h"
#include "platform/scene/Object.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "zindle/model/ZindleRecord.h"

namespace dunkora {
namespace {

constexpr int kGamesBeforeRatePrompt = 5;
constexpr int kReportedGames[] = {3, 6, 9, 18, 50, 100};

void CelebrateNewBest() {
    GameSounds::instance->Play_trumpet_chime_3();
    GameSounds::instance->Play_crowd_long_cheer_01();
    GameVibrations::instance->Vibrate();
}

}  // namespace

void ZindleGameResults::ShowBest(Text& label) {
    label.SetText(Localization::Translate(Term{"BEST: "}) + FormatThousands(ZindleRecord::GetBest()));
}

ZindleGameResults::FinishedGame ZindleGameResults::RecordGame(int score) {
    const int numGames = ZindleRecord::CountGame();
    return {score, numGames, ZindleRecord::SaveNewScore(score)};
}

void ZindleGameResults::SetScore(const FinishedGame& game) {
    const auto [score, numGames, newBest] = game;
    scoreAmtText->SetText(FormatThousands(score));
    newBestBox->SetActive(newBest);
    bestScoreText->object().SetActive(!newBest);
    // The score has been saved by now, so this reads the best with this game included. After a new
    // best the label is filled too, but stays hidden.
    ShowBest(*bestScoreText);
    if (newBest) CelebrateNewBest();

    Interrupt(numGames, newBest);
    if (std::ranges::count(kReportedGames, numGames) > 0)
        FlurryAnalytics::LogEvent(fmt::format("PLAYED_{}_GAMES", numGames),
                                  {{"sessions", ZindleRecord::GetNumSessions()}});
}

void ZindleGameResults::Interrupt(int numGames, bool newBest) const {
    if (AdsManager::instance->isInterstalAdsReady()) {
        FlurryAnalytics::LogEvent("SHOW_INT_AD", {{"num_wins", numGames},
                                                  {"MIN_SEC_BETWEEN_AD", ZindleRecord::GetMinSecBetweenAds()},
                                                  {"num_wins_milestone", ZindleRecord::GetNumWinsMilestone()}});
        // The panel waits for nothing, so it does not matter whether the ad comes.
        std::ignore = AdsManager::instance->ShowInterstitialAds();
    } else if (newBest && numGames >= kGamesBeforeRatePrompt && !ZindleRecord::ShowedRatePrompt()) {
        // Reached when no ad is ready: a new best in game 4 passes without the prompt, one in game
        // 5 brings it up.
        coachRatePrompt->SetActive(true);
        // Marked as soon as it is shown, so that a later best does not bring it up again.
        ZindleRecord::SetShowedRatePrompt();
    }
}

}  // namespace dunkora
