/*
 * Checks how the computer's strength is worked out: its stats from tournament, round and titles
 * won, and its levels from the score. The stats come from a static function, while the difficulty
 * is asked of the `GameComputer` of a freshly launched match. Stored title counts are therefore
 * written before the call that should take them into account.
 */
#include <array>
#include <limits>

#include "driver/Autoplay.h"
#include "match/flow/GameController.h"
#include "match/opponent/GameComputer.h"
#include "roster/model/Players.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

class GameComputerTest : public GameTest {
protected:
    // Launches a new match with each call, so a reference from an earlier call should not be used
    // after the next.
    GameComputer& DirectorOf(int tournament, int round) { return *LaunchMatch(*this, tournament, round).gameComputer; }
};

TEST_F(GameComputerTest, StatsGrowWithTheTournamentAndTitlesWon) {
    const struct {
        int tournament;
        int round;
        std::array<float, 5> stats;
    } cases[] = {
        {0, 1, {1, 1.55f, 1.2f, 0.35f, 1}},
        {1, 1, {2.5f, 4.025f, 1.375f, 18, 1}},
        {10, 2, {26.25f, 36.17f, 25.2f, 26.25f, 11.55f}},
        {50, 3, {157.5f, 146.05f, 189, 157.5f, 182.7f}},
        {125, 1, {46, 71.3f, 55.2f, 20.125f, 25.3f}},
    };
    Open();
    for (const auto& c : cases)
        for (int stat = 0; stat < 5; ++stat)
            EXPECT_NEAR(GameComputer::GetStatByNum(stat, false, c.tournament, c.round), c.stats[stat], 0.01)
                << "tournament " << c.tournament << ", stat " << stat;

    Prefs().SetInt("TOURNAMENT_COMPLETED_10", 7);
    // Seven stored titles add just two steps of 20: 26.25 + 40 = 66.25.
    EXPECT_NEAR(GameComputer::GetStatByNum(Players::JUMP, true, 10, 2), 26.25 + 2 * 20, 0.01);
    // A stored count below zero counts as none.
    Prefs().SetInt("TOURNAMENT_COMPLETED_10", 0);
    std::array<float, 5> untitled{};
    for (int stat = 0; stat < 5; ++stat) untitled[stat] = GameComputer::GetStatByNum(stat, false, 10, 2);
    // The lowest possible int is the hardest case, as arithmetic on it overflows easily.
    Prefs().SetInt("TOURNAMENT_COMPLETED_10", std::numeric_limits<int>::min());
    for (int stat = 0; stat < 5; ++stat) EXPECT_EQ(GameComputer::GetStatByNum(stat, false, 10, 2), untitled[stat]);
}

TEST_F(GameComputerTest, SomeTournamentsAreGivenAwayUntilTheyHaveBeenWon) {
    EXPECT_TRUE(DirectorOf(4, 1).NoWayPhysicallyPossibleToWin());
    EXPECT_TRUE(DirectorOf(40, 1).ShouldWin());

    Prefs().SetInt("TOURNAMENT_COMPLETED_4", 1);
    // One title moves the tournament from impossible to merely winnable; the second makes it one
    // the user should win.
    const Difficulty once = DirectorOf(4, 1).GetDifficulty();
    EXPECT_TRUE(once.canWin && !once.shouldWin && !once.noWayPhysicallyPossibleToWin);
    Prefs().SetInt("TOURNAMENT_COMPLETED_4", 2);
    EXPECT_TRUE(DirectorOf(4, 1).ShouldWin());
}

TEST_F(GameComputerTest, LevelsFollowTheScore) {
    const struct {
        int user, computer, offense, defense;
    } cases[] = {{2, 0, 4, 4}, {3, 0, 64, 7}, {9, 6, 84, 7}, {8, 0, 100, 12}, {0, 2, 1, 1}};
    GameComputer& director = DirectorOf(4, 1);
    for (const auto& c : cases) {
        // The user's lead is not all that counts: 3 - 0 and 9 - 6 are both leads of 3 and share
        // defense 7, but offense rises from 64 to 84.
        director.SetComputerAttributes(c.user, c.computer, 11, false, 1);
        EXPECT_EQ(director.GetOffenseLevel(), c.offense) << c.user << " - " << c.computer;
        EXPECT_EQ(director.GetDefenseLevel(), c.defense) << c.user << " - " << c.computer;
    }
}

TEST_F(GameComputerTest, TheLiveEventHardensWithTheUsersScore) {
    GameComputer& director = DirectorOf(125, 1);
    // The scores sit on both sides of two steps: 14 and 15, where winning becomes possible, and 59
    // and 60, where the level reaches 100.
    for (const auto& [score, level] : {std::pair(14, 0), {15, 30}, {59, 90}, {60, 100}}) {
        director.SetComputerAttributes(score, 0, 600, false, 2);
        EXPECT_EQ(director.GetOffenseLevel(), level);
        EXPECT_EQ(director.CanWin(), score >= 15);
        EXPECT_EQ(director.GetDifficulty().defeatVozDefense, score >= 60);
    }
}

}  // namespace
}  // namespace dunkora
