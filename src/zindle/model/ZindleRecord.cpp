/*
 * Wraps each saved value of the stand-alone game in a getter and a writer over PlayerPrefsHelper,
 * with no copy held in memory. Writes pass kLocalOnly, and flags are stored as integers.
 */
#include "zindle/model/ZindleRecord.h"

#include "core/model/Milestone.h"
#include "core/model/PlayerPrefsHelper.h"

namespace dunkora {
namespace {

// These strings name values in existing saves; changing one would leave the old value behind
// unread.
constexpr char kNumSessionsKey[] = "NUM_SESSIONS";
// Despite the key, this counts finished games, whatever their score.
constexpr char kNumGamesKey[] = "NUM_WINS";
constexpr char kBestKey[] = "ZINDLE_BEST";
constexpr char kMinSecBetweenAdsKey[] = "MIN_SEC_BETWEEN_AD";
constexpr char kShowedRatePromptKey[] = "SHOWED_RATE_PROMPT";

// Kept in ascending order, as the steps that a raw count of games is reduced to.
constexpr int kGameMilestones[] = {0, 1, 5, 10, 20, 50, 100, 200, 1000};

}  // namespace

int ZindleRecord::GetNumSessions() {
    return PlayerPrefsHelper::GetInt(kNumSessionsKey);
}

void ZindleRecord::SetNumSessions(int num) {
    PlayerPrefsHelper::SetInt(kNumSessionsKey, num, kLocalOnly);
}

int ZindleRecord::GetNumGames() {
    return PlayerPrefsHelper::GetInt(kNumGamesKey);
}

int ZindleRecord::CountGame() {
    return PlayerPrefsHelper::AddInt(kNumGamesKey, 1, kLocalOnly);
}

int ZindleRecord::GetNumWinsMilestone() {
    return ReachedMilestone(GetNumGames(), kGameMilestones);
}

int ZindleRecord::GetBest() {
    return PlayerPrefsHelper::GetInt(kBestKey);
}

bool ZindleRecord::SaveNewScore(int score) {
    // A tie is not a new best: with 3000 stored, 3000 returns false and leaves the save alone,
    // while 3001 is stored and returns true.
    if (score <= GetBest()) return false;
    PlayerPrefsHelper::SetInt(kBestKey, score, kLocalOnly);
    return true;
}

int ZindleRecord::GetMinSecBetweenAds() {
    return PlayerPrefsHelper::GetInt(kMinSecBetweenAdsKey);
}

void ZindleRecord::SetMinSecBetweenAds(int seconds) {
    PlayerPrefsHelper::SetInt(kMinSecBetweenAdsKey, seconds, kLocalOnly);
}

bool ZindleRecord::ShowedRatePrompt() {
    return PlayerPrefsHelper::GetInt(kShowedRatePromptKey) != 0;
}

void ZindleRecord::SetShowedRatePrompt() {
    PlayerPrefsHelper::SetInt(kShowedRatePromptKey, 1, kLocalOnly);
}

}  // namespace dunkora
