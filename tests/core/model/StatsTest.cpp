/*
 * Checks how the counters of one match are added to the stored career totals, and how a number of
 * wins maps to a milestone. A match is filled in through Stats::Match and then saved with its
 * result.
 */
#include "core/model/Stats.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using StatsTest = ModelTest;

TEST_F(StatsTest, SavedMatchesAddUpAcrossLaunches) {
    Store("WIN_STREAK", 4);
    Store("WIN_STREAK_BEST", 4);
    // Every field has a different value, so two swapped fields would show up in the totals.
    const MatchStats match{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Stats::Match() = match;
    Stats::SaveGame(true);
    Relaunch();
    EXPECT_EQ(Stats::GetWinStreak(), 5);
    Stats::Match() = match;
    Stats::SaveGame(false);
    // Clearing the match makes the third save add zeros: shots stay at 1 + 1 = 2. The streak goes
    // from 5 to 0 with the loss and to 1 with this win, while the best stays 5. All three matches
    // count as recorded.
    Stats::NewGame();
    Stats::SaveGame(true);

    const std::pair<const char*, int> totals[] = {{"NUM_WINS", 2},     {"NUM_LOSSES", 1},
                                                  {"WIN_STREAK", 1},   {"WIN_STREAK_BEST", 5},
                                                  {"NUM_SHOTS", 2},    {"NUM_MAKES", 4},
                                                  {"NUM_3PTSHOTS", 6}, {"NUM_3PTMAKES", 8},
                                                  {"NUM_POINTS", 10},  {"NUM_REBOUNDS", 12},
                                                  {"NUM_BLOCKS", 14},  {"NUM_STEALS", 16},
                                                  {"NUM_SECONDS", 18}, {"NUM_GAME_SECONDS_RECORDED", 3}};
    for (const auto& [key, total] : totals) EXPECT_EQ(Stored(key), total) << key;
}

TEST_F(StatsTest, WinsMilestones) {
    // The result is the highest milestone already reached, so 49 wins still give 10 and 999 give
    // 200. Zero and negative wins give 0.
    const int cases[][2] = {{-1, 0}, {0, 0}, {4, 1}, {5, 5}, {49, 10}, {50, 50}, {199, 100}, {999, 200}, {1000, 1000}};
    for (const auto [wins, milestone] : cases) {
        Stats::SetNumWins(wins);
        EXPECT_EQ(Stats::GetNumWinsMilestone(), milestone) << wins;
    }
}

}  // namespace
}  // namespace dunkora
