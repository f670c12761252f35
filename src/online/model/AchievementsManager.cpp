/*
 * Decides which achievements a game event has earned and reports them to the social platform. A
 * finished match is judged from the counters in Stats, so these must still hold that match when
 * CompletedGame runs. One-off feats are unlocked by id, while counted ones are advanced by the
 * wins, points, bags or drops that the event adds. Bag and zindle events also raise a counter in
 * the preferences.
 */
#include "online/model/AchievementsManager.h"

#include <algorithm>
#include <utility>

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Stats.h"
#include "online/model/Achievements.h"
#include "online/model/SocialPlatform.h"

namespace dunkora {
namespace {

using namespace achievements;

// Shared by DroppedZindle and GetNumZindlesDropped, which must use the same key for the count to
// be read back.
constexpr char kNumZindlesDroppedKey[] = "NUM_ZINDLES_DROPPED";

// Gives every tier in the list the same number of steps, so a higher tier does not wait for the
// lower one to be completed.
void Advance(std::initializer_list<Achievement> counted, int steps) {
    for (const auto& achievement : counted) SocialPlatform::Instance().IncrementAchievement(achievement.id, steps);
}

}  // namespace

void AchievementsManager::CompletedGame(bool won, int round) {
    const MatchStats& match = Stats::Match();
    const int doubleDigits = GetNumDoubleDigitScoringCategories();
    // Rows without `won` can be earned in a lost match too. Higher thresholds include lower ones:
    // 7 steals earn both steal feats. The double-double is the exception, as it needs exactly two
    // categories and three or more give the triple-double instead.
    const std::pair<Achievement, bool> feats[] = {
        {kSteals1, match.numSteals >= 5},
        {kSteals2, match.numSteals >= 7},
        {kRebounds1, match.numRebounds >= 5},
        {kRebounds2, match.numRebounds >= 7},
        {kBlocks1, match.numBlocks >= 5},
        {kBlocks2, match.numBlocks >= 7},
        {kHighScore, match.p1Score >= 13},
        {kDoubleDouble, doubleDigits == 2},
        {kTripleDouble, doubleDigits >= 3},
        {kFinal, won && round == 3},
        {kSemiFinal, won && round == 2},
        {kQuarterFinal, won && round == 1},
        {kShutout, won && match.p2Score == 0},
        {kOnlyThrees, won && match.numMakes == match.num3PtMakes},
        {kNoMiss, won && match.numMakes >= match.numShots},
        {kStreak1, won && Stats::GetWinStreak() >= 10},
        {kStreak2, won && Stats::GetWinStreak() >= 20},
        {kQuickWin, won && match.numSeconds < 40},
    };
    for (const auto& [achievement, earned] : feats) {
        if (earned) SocialPlatform::Instance().UnlockAchievement(achievement.id);
    }
    if (won) Advance({kWins1, kWins2, kWins3}, 1);
    // Points count after a defeat as well: a lost match with 15 points moves all three tiers on by
    // 15.
    Advance({kPoints1, kPoints2, kPoints3}, match.p1Score);
}

int AchievementsManager::GetNumDoubleDigitScoringCategories() {
    const MatchStats& match = Stats::Match();
    const std::array categories = {match.p1Score, match.numRebounds, match.numBlocks, match.numSteals};
    // With 12 points, 10 rebounds, 3 blocks and 1 steal the result is 2, since exactly 10 counts.
    return static_cast<int>(std::ranges::count_if(categories, [](int count) { return count >= 10; }));
}

void AchievementsManager::OpenedBag() {
    PlayerPrefsHelper::AddInt("NUM_BAGS_OPENED", 1, kLocalOnly);
    Advance({kBags1, kBags2}, 1);
}

void AchievementsManager::DroppedZindle() {
    PlayerPrefsHelper::AddInt(kNumZindlesDroppedKey, 1, kLocalOnly);
    Advance({kZindles1, kZindles2}, 1);
}

int AchievementsManager::GetNumZindlesDropped() {
    return PlayerPrefsHelper::GetInt(kNumZindlesDroppedKey);
}

void AchievementsManager::FullyUpgradedPlayer() {
    SocialPlatform::Instance().UnlockAchievement(kFullyUpgraded.id);
}

}  // namespace dunkora
