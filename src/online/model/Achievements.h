/*
 * Holds the fixed table of achievements as compile-time constants, each pairing a platform id with
 * an icon and a step count. AchievementsManager picks constants from it and passes on only the id:
 * those with one step are unlocked outright, those with more are advanced by a number of steps.
 * The conditions for earning them are not kept here but in AchievementsManager::CompletedGame and
 * its neighbours. kAll is filled by hand, so a new constant has to be added there too or it is
 * missing from the list.
 */
#pragma once

#include <array>
#include <string_view>

namespace dunkora {

/// The terms "ACHIEVEMENT <id>" and "ACHIEVEMENT <id> GOAL" give its name and what it asks for.
struct Achievement {
    /// Its name on the social platform.
    std::string_view id;
    // Not unique: the tiers of one feat may share an icon, as the three points achievements share
    // "ball".
    std::string_view icon;
    /// More than 1 for an achievement that counts up.
    int steps = 1;
};

namespace achievements {

inline constexpr Achievement kQuarterFinal{"QUARTER_FINAL", "trophy_bronze"};
inline constexpr Achievement kSemiFinal{"SEMI_FINAL", "trophy_silver"};
inline constexpr Achievement kFinal{"FINAL", "trophy"};
// The three win tiers count the same wins side by side, so the tenth win completes this one and
// leaves kWins2 at 10 of 50.
inline constexpr Achievement kWins1{"WINS_1", "medal_bronze", 10};
inline constexpr Achievement kWins2{"WINS_2", "medal_silver", 50};
inline constexpr Achievement kWins3{"WINS_3", "medal", 250};
inline constexpr Achievement kPoints1{"POINTS_1", "ball", 100};
inline constexpr Achievement kPoints2{"POINTS_2", "ball", 1000};
inline constexpr Achievement kPoints3{"POINTS_3", "ball", 5000};
// Has one step although it is about a streak, because the streak length is checked locally and the
// platform only hears of the result.
inline constexpr Achievement kStreak1{"STREAK_1", "flame"};
inline constexpr Achievement kStreak2{"STREAK_2", "flame"};
inline constexpr Achievement kSteals1{"STEALS_1", "hand"};
inline constexpr Achievement kSteals2{"STEALS_2", "hand"};
inline constexpr Achievement kRebounds1{"REBOUNDS_1", "jump"};
inline constexpr Achievement kRebounds2{"REBOUNDS_2", "jump"};
inline constexpr Achievement kBlocks1{"BLOCKS_1", "defense"};
inline constexpr Achievement kBlocks2{"BLOCKS_2", "defense"};
inline constexpr Achievement kHighScore{"HIGH_SCORE", "hoop"};
inline constexpr Achievement kDoubleDouble{"DOUBLE_DOUBLE", "stats"};
inline constexpr Achievement kTripleDouble{"TRIPLE_DOUBLE", "crown"};
inline constexpr Achievement kShutout{"SHUTOUT", "lock"};
inline constexpr Achievement kOnlyThrees{"ONLY_THREES", "shooting"};
inline constexpr Achievement kNoMiss{"NO_MISS", "star"};
inline constexpr Achievement kQuickWin{"QUICK_WIN", "clock"};
inline constexpr Achievement kBags1{"BAGS_1", "bag_standard", 10};
inline constexpr Achievement kBags2{"BAGS_2", "bag_premium", 100};
inline constexpr Achievement kZindles1{"ZINDLES_1", "zindle", 5};
inline constexpr Achievement kZindles2{"ZINDLES_2", "zindle", 50};
inline constexpr Achievement kFullyUpgraded{"FULLY_UPGRADED", "upgrade"};

/// In the order in which they are listed.
inline constexpr std::array kAll = {
    kQuarterFinal, kSemiFinal, kFinal,        kWins1,        kWins2,         kWins3,      kPoints1,   kPoints2,
    kPoints3,      kStreak1,   kStreak2,      kSteals1,      kSteals2,       kRebounds1,  kRebounds2, kBlocks1,
    kBlocks2,      kHighScore, kDoubleDouble, kTripleDouble, kShutout,       kOnlyThrees, kNoMiss,    kQuickWin,
    kBags1,        kBags2,     kZindles1,     kZindles2,     kFullyUpgraded,
};

}  // namespace achievements
}  // namespace dunkora
