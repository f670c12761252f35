/*
 * Keeps two sets of counters: a MatchStats that the match writes to directly, and career totals
 * stored in preferences under fixed keys. NewGame clears the first before a match, and SaveGame
 * adds it to the second afterwards. SaveGame leaves the match's numbers in place, so a second call
 * for the same match would count it twice.
 */
#include "core/model/Stats.h"

#include <array>
#include <utility>

#include "core/model/Milestone.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Saturating.h"
#include "platform/scene/Services.h"

namespace dunkora {
namespace {

constexpr char kWinStreakKey[] = "WIN_STREAK";
constexpr char kBestWinStreakKey[] = "WIN_STREAK_BEST";
constexpr char kNumSecondsKey[] = "NUM_SECONDS";
constexpr char kNumTimedGamesKey[] = "NUM_GAME_SECONDS_RECORDED";
constexpr char kNumLiveEventsKey[] = "NUM_LIVE_EVENTS";

constexpr std::array kWinMilestones{0, 1, 5, 10, 50, 100, 200, 1000};

int Count(const char* key, int amount = 1) {
    return PlayerPrefsHelper::AddInt(key, amount, kMirrored);
}

}  // namespace

MatchStats& Stats::Match() {
    return PerLaunch<MatchStats>();
}

void Stats::NewGame() {
    MatchStats& match = Match();
    // Assigning a fresh value zeroes each field not named here, so a counter added to MatchStats
    // is reset without a change to this line.
    match = MatchStats{.forfeited = match.forfeited, .p1Score = match.p1Score, .p2Score = match.p2Score};
}

void Stats::SaveGame(bool won) {
    if (won) {
        Count(kNumWinsKey);
        AddGameToWinStreak();
    } else {
        Count(kNumLossesKey);
        ResetWinStreak();
    }
    const MatchStats& match = Match();
    const std::pair<const char*, int> boxScore[] = {
        {kNumShotsKey, match.numShots},       {kNumMakesKey, match.numMakes},   {kNum3PtShotsKey, match.num3PtShots},
        {kNum3PtMakesKey, match.num3PtMakes}, {kNumPointsKey, match.numPoints}, {kNumReboundsKey, match.numRebounds},
        {kNumBlocksKey, match.numBlocks},     {kNumStealsKey, match.numSteals},
    };
    for (const auto& [key, amount] : boxScore) Count(key, amount);
    // SetNumSeconds also raises the count of timed games, so this runs even when numSeconds is 0.
    SetNumSeconds(SaturatingAdd(GetNumSeconds(), match.numSeconds));
}

void Stats::PlayedLiveEvent() {
    Count(kNumLiveEventsKey);
}

int Stats::GetWinStreak() {
    return Get(kWinStreakKey);
}

int Stats::GetBestWinStreak() {
    return Get(kBestWinStreakKey);
}

void Stats::AddGameToWinStreak() {
    // The count comes first, as its result is the new streak: with a streak and a best of 4, a win
    // makes both 5, and a later loss resets the streak alone.
    const int streak = Count(kWinStreakKey);
    if (streak > GetBestWinStreak()) Set(kBestWinStreakKey, streak);
}

void Stats::ResetWinStreak() {
    Set(kWinStreakKey, 0);
}

int Stats::GetNumWinsMilestone() {
    return ReachedMilestone(GetNumWins(), kWinMilestones);
}

int Stats::GetNumSeconds() {
    return Get(kNumSecondsKey);
}

void Stats::SetNumSeconds(int num) {
    Set(kNumSecondsKey, num);
    Count(kNumTimedGamesKey);
}

int Stats::GetNumGameSecondsRecorded() {
    return Get(kNumTimedGamesKey);
}

int Stats::Get(const char* key) {
    return PlayerPrefsHelper::GetInt(key);
}

void Stats::Set(const char* key, int value) {
    PlayerPrefsHelper::SetInt(key, value, kMirrored);
}

}  // namespace dunkora
