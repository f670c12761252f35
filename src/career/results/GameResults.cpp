/*
 * Settles a finished match when the screen starts: it works out the rewards, pays them, records
 * the round or the live event score, and notes for the map what to show. Start does this in one
 * go, then leads to the replay box or straight to the results box. The rewards stay in rewards_,
 * which the doubling step pays out again, and afterClaim_ holds what follows the claim.
 */
#include "career/results/GameResults.h"

#include <utility>

#include <fmt/core.h>

#include "ads/model/AdMediation.h"
#include "career/model/TourRequests.h"
#include "career/model/Tournaments.h"
#include "career/results/ResultsBox.h"
#include "core/audio/Music.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/Navigation.h"
#include "core/model/NotificationQueue.h"
#include "core/model/Saturating.h"
#include "core/model/SessionVars.h"
#include "online/model/PlayFabLeaderboard.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

using Kind = MatchOutcome::Kind;

// How long the menu holds its bottom bar back, while the bracket shows the result.
constexpr float kBarDelayAfterRound = 4;
constexpr float kBarDelayAfterTitle = 9.5f;

constexpr int kWinsForStoreBadge = 4;
constexpr int kLongAgo = 100;
constexpr int kGameMilestones[] = {3, 6, 9, 18, 50, 100};
/// The milestones that the ad network also counts as completed actions, under its own names for them.
constexpr std::pair<int, const char*> kGameMilestoneActions[] = {
    {6, "played-6-games"}, {9, "played-9-games"}, {18, "played-18-games"}};

void LogGameMilestone() {
    const int wins = Stats::GetNumWins();
    const int losses = Stats::GetNumLosses();
    // Added in 64 bits, so that two large int counts cannot overflow. With 4 wins and 2 losses the
    // total is 6, which logs PLAYED_6_GAMES and the action played-6-games; a total of 7 logs
    // nothing.
    const std::int64_t games = std::int64_t{wins} + losses;
    if (std::ranges::count(kGameMilestones, games) == 0) return;

    const std::string event = fmt::format("PLAYED_{}_GAMES", games);
    AdMediation::TrackEventInTj(event, wins);
    for (const auto& [milestone, actionId] : kGameMilestoneActions)
        if (games == milestone) AdMediation::ActionCompleteInTj(actionId);
    FlurryAnalytics::LogEvent(event, {{"sessions", Stats::GetNumSessions()},
                                      {"wins", wins},
                                      {"losses", losses},
                                      {"gold", Currency::GetCurrentGold()}});
}

void MirrorCareer(int numTrophies) {
    if (!PlayFabManager::instance) return;
    PlayFabManager::instance->SetUserDataCall1();
    PlayFabManager::instance->SetUserDataCall2();
    PlayFabManager::instance->UpdateStat("NUM_TROPHIES", numTrophies);
}

}  // namespace

GameResults::GameResults(const MatchOutcome& outcome) : outcome_(outcome) {
    Listen("ContinueButton", [this] { ContinueButton(); });
    Listen("AdComplete", [this] { AdComplete(); });
    Listen("AdFail", [this] { AdFail(); });
}

void GameResults::Start() {
    // The waits of this screen run on scaled time, so a clock left slow or stopped would hold them
    // up.
    Time::SetScale(1);
    Tournaments& catalogue = Tournaments::InScene();
    Tournament& tournament = catalogue.GetCurrentTournament();
    const MatchStats& stats = outcome_.stats;

    // Worked out before CompleteRound records the result, so rewards and message box go by the
    // state the match was played in.
    rewards_ = MatchRewards::For(outcome_, tournament);
    msgBox->Fill(outcome_, rewards_, tournament);
    TellMap();
    EarnedXP(rewards_.totalXpNum);
    Currency::AddCash(rewards_.TotalCash(), "gameResults");
    if (rewards_.totalGoldNum > 0) Currency::AddGold(rewards_.totalGoldNum, "gameResults");

    if (outcome_.kind == Kind::Tournament) {
        tournament.CompleteRound(stats.p1Score, stats.p2Score, stats.forfeited);
        if (outcome_.Won()) CreateTabNotifications();
    } else if (outcome_.kind == Kind::LiveEvent) {
        // A reference, so the next line writes into the season's own entry: with 30 stored, a
        // score of 24 leaves it at 30.
        int& best = PlayFabLeaderboard::CurrentSeason().currentEntry;
        best = std::max(best, stats.p1Score);
    }
    afterClaim_ = AfterClaim::For(outcome_, tournament.num);
    OfferDoubleRewards();

    if (auto* music = Music::Find()) music->StartMusic();
    // While the replay box is up, step_ stays at Replay until ContinueFromReplayOnClick starts
    // ShowResultsBox; without a replay to show, that routine starts here.
    if (outcome_.Won() && replayBox && Scene::Find("RecordCamera"))
        replayBox->SetActive(true);
    else
        StartRoutine(ShowResultsBox());
    LogGameMilestone();
    MirrorCareer(catalogue.numTrophies);
    AdMediation::HideTopBanner();
}

/// The level's reward is paid before the experience that reaches the level is added.
void GameResults::EarnedXP(int amount) {
    const int xp = Currency::GetCurrentXp();
    // Several levels gained at once count as one, and once a level has been paid, leveledUp_ keeps
    // the doubled experience from paying another on this screen.
    const bool newLevel = Currency::GetXpLevelForXp(SaturatingAdd(xp, amount)) > Currency::GetXpLevelForXp(xp);
    if (newLevel && !leveledUp_) {
        leveledUp_ = true;
        Currency::AddGold(Currency::GetCurrentXpLevelGoldReward(), "levelUp");
        Currency::AddCash(Currency::GetCurrentXpLevelCashReward(), "levelUp");
        Currency::AddZindles(Currency::GetCurrentXpLevelZindlesReward(), "levelUp");
    }
    Currency::AddXp(amount);
}

void GameResults::TellMap() const {
    SessionVars::instance->justCompletedMatch = true;
    SessionVars::instance->wonLastGame = outcome_.Won();
    if (outcome_.kind == Kind::LiveEvent) PendingTourRequests().showLeaderboardPanel = true;
    // The cash animation and the delayed bottom bar belong to a tournament match played to its
    // end; after a forfeit both values stay as they were.
    if (outcome_.kind != Kind::Tournament || outcome_.stats.forfeited) return;

    if (rewards_.TotalCash() > 0) PendingTourRequests().showCashAnim = true;
    Navigation().bottomNavSlideInDelay = outcome_.WonTitle() ? kBarDelayAfterTitle : kBarDelayAfterRound;
}

void GameResults::CreateTabNotifications() const {
    // Tested for equality, so the badge is added when the count stands at 4 and not again at later
    // wins.
    if (NotificationQueue::instance && Stats::GetNumWins() == kWinsForStoreBadge)
        NotificationQueue::instance->Add(kLongAgo, Notification::TAB_STORE, 0);
}

}  // namespace dunkora
