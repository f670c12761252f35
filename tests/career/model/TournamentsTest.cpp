/*
 * Exercises the tournament catalogue and the state kept for each tournament: bracket, prizes,
 * entry requirements, waits and the opponent's made-up record. Progress lives in stored
 * preferences, so tests write keys directly or play rounds, then rebuild, relaunch or change scene
 * to see what is read back. The object that was played keeps some old values, such as its prize,
 * until then. Random scores and records are checked by range or over many draws.
 */
#include <limits>
#include <set>
#include <sstream>

#include "career/model/Tournaments.h"
#include "core/model/NotificationQueue.h"
#include "roster/model/Players.h"
#include "roster/model/TeamName.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using testing::ElementsAre;

class TournamentsTest : public ModelTest {
protected:
    TournamentsTest() { TeamName::SetTeamName("Home"); }

    // Returns a reference into the scene's catalogue, so changes made through it are seen by later
    // calls.
    static Tournament& Get(int num) { return Tournaments::InScene().GetTournament(num); }

    // Builds the catalogue again from what is stored, and looks the tournament up only afterwards
    // so that the result belongs to the new one.
    static Tournament& Rebuilt(int num) {
        Tournaments::InScene().InstantiateTournaments();
        return Get(num);
    }

    // Clearing the bracket first lets it be called again after a title; three wins in a row then
    // take the next one.
    static void WinTitle(Tournament& tournament) {
        tournament.ReloadBracket();
        for (int round = 0; round < 3; ++round) tournament.CompleteRound(11, 4, false);
    }
};

TEST_F(TournamentsTest, TheCatalogueIsOneTreeOfFullBrackets) {
    const auto all = Tournaments::InScene().GetTournaments();
    // Stops here on a wrong size, as the count over the first 125 below relies on it.
    ASSERT_EQ(all.size(), 126u);
    for (const Tournament& tournament : all) {
        SCOPED_TRACE(tournament.name);
        // Each prerequisite has a lower number than its tournament, so following them cannot go
        // round in a circle.
        EXPECT_LT(tournament.prereq, tournament.num);
        EXPECT_EQ(tournament.IsVisible(), tournament.num == 0);
        EXPECT_EQ(tournament.IsLiveEvent(), tournament.num == 125);
        EXPECT_THAT(tournament.arena, testing::AllOf(testing::Ge(1), testing::Le(77)));
        EXPECT_EQ(tournament.xpPrize, tournament.num < 2 ? 250 : 100);
        // Seven different opponents and the user fill a bracket of eight.
        EXPECT_EQ(std::set(tournament.opponentNames.begin(), tournament.opponentNames.end()).size(), 7u);
        EXPECT_THAT(tournament.opponentNames, testing::Each(testing::SizeIs(testing::Le(18u))));
    }
    // The live event, number 125, is left out because its team changes with the season.
    EXPECT_EQ(std::ranges::count(all.first(125), true, &Tournament::isFemale), 58);
}

TEST_F(TournamentsTest, ABracketUnfoldsRoundByRoundAcrossLaunches) {
    EXPECT_EQ(Get(0).GetCurrentOpponentName(), "DUNKMASTERZ");
    // These are the slots of the later rounds. The user starts in slot 13 against slot 12, and the
    // winner of that pair moves to 9, then to 5.
    for (const int slot : {1, 2, 4, 5, 7, 9}) EXPECT_EQ(Get(0).GetSlotTeam(slot), "");
    EXPECT_EQ(Get(0).GetSlotScore(13), "");

    // Level scores without a forfeit still carry the user into the next round.
    Get(0).CompleteRound(11, 11, false);
    Relaunch();
    // Taken after the relaunch, so that everything checked through it has come from storage.
    Tournament& minnesota = Get(0);
    EXPECT_EQ(minnesota.GetCurrentRoundName(), "SEMIFINALS");
    EXPECT_EQ(minnesota.GetSlotTeam(9), "HOME");
    EXPECT_EQ(minnesota.GetSlotTeam(5), "");
    EXPECT_EQ(minnesota.GetCurrentOpponentName(), "BBALL_KINGS");
    // Both semi-finals now have teams, but no score may show before they are played.
    for (const int slot : {1, 2, 4, 5, 7, 9}) EXPECT_EQ(minnesota.GetSlotScore(slot), "");

    minnesota.CompleteRound(12, 3, false);
    EXPECT_EQ(minnesota.GetSlotTeam(5), "HOME");
    EXPECT_EQ(minnesota.GetSlotScore(7) + ":" + minnesota.GetSlotScore(9), "3:12");
    EXPECT_EQ(minnesota.GetCurrentOpponentName(), "ALLEY-OOPERS");

    minnesota.CompleteRound(11, 9, false);
    EXPECT_EQ(minnesota.GetCurrentRoundName(), "");
    EXPECT_THAT(TakeEvents().back(), testing::StartsWith("COMPLETED_TOURNAMENT_00 "));
    // The title has already lowered what a rebuilt tournament pays, but this object must keep 250
    // for the results screen.
    EXPECT_EQ(minnesota.xpPrize, 250) << "the prize that was played for";
    EXPECT_TRUE(Get(1).IsVisible());
    EXPECT_FALSE(Get(2).IsVisible());
}

TEST_F(TournamentsTest, AForfeitLosesAndTheRestOfTheBracketIsPlayedOut) {
    Tournament& minnesota = Get(0);
    minnesota.CompleteRound(10, 2, true);
    EXPECT_THAT(TakeEvents().back(), "complete_round this.currentRound:1 wonGame:False tournament:0");
    EXPECT_EQ(minnesota.GetCurrentRound(), 1);
    // The 10 to 2 lead is thrown away: a forfeit is recorded as 1 to 0 for the opponent, who moves
    // on to slot 9.
    EXPECT_EQ(minnesota.GetSlotScore(12) + ":" + minnesota.GetSlotScore(13), "1:0");
    EXPECT_EQ(minnesota.GetSlotTeam(9), "DUNKMASTERZ");
    // Slot pairs as winner and loser: three first-round matches, two semi-finals and the final.
    // The user's own match is the seventh and was checked above.
    const int matches[][2] = {{0, 3}, {6, 8}, {10, 11}, {1, 4}, {7, 9}, {2, 5}};
    for (const auto [winner, loser] : matches) {
        EXPECT_THAT(minnesota.GetSlotScoreInt(winner), testing::AnyOf(11, 12));
        EXPECT_THAT(minnesota.GetSlotScoreInt(loser), testing::AllOf(testing::Ge(5), testing::Le(10)));
    }

    minnesota.ReloadBracket();
    EXPECT_EQ(minnesota.GetSlotTeam(9), "");
    minnesota.CompleteRound(11, 0, false);
    // Slot 2 held a finalist's score in the abandoned run, so a leftover would show here.
    EXPECT_EQ(minnesota.GetSlotScore(2), "") << "the earlier run's final is cleared";
}

TEST_F(TournamentsTest, RepeatTitlesPayLessAndTheThirdIsATrophy) {
    // Three live event titles count as championships but give no trophy, which separates the two
    // totals below.
    Store("TOURNAMENT_COMPLETED_125", 3);
    for (int titles = 1; titles <= 3; ++titles) {
        WinTitle(Get(0));
        // Prizes and totals are worked out anew with the next scene.
        LoadScene("Next");
        EXPECT_EQ(Get(0).xpPrize, 85);
        EXPECT_EQ(Get(0).cashPrize, 800);
        EXPECT_EQ(Tournaments::InScene().numChampionships, 3 + titles);
        // Whole-number division gives 0, 0 and 1 for one, two and three titles.
        EXPECT_EQ(Tournaments::InScene().numTrophies, titles / 3);
    }
}

TEST_F(TournamentsTest, RequiredAbility) {
    // Tournament number, then the ability asked of the starter and of the backup; 1 is the lowest
    // listed, found at both ends of the catalogue.
    const int cases[][3] = {{0, 1, 1},    {1, 55, 38},  {6, 62, 45},    {8, 58, 49},     {10, 69, 52}, {11, 63, 54},
                            {13, 60, 50}, {14, 63, 46}, {50, 125, 116}, {124, 239, 222}, {125, 1, 1}};
    for (const auto [num, starter, backup] : cases) {
        EXPECT_EQ(Get(num).GetReqAbility(0), starter) << num;
        EXPECT_EQ(Get(num).GetReqAbility(1), backup) << num;
    }
    // A round already won in 8, or a title in 10, lifts the requirement to 1.
    Get(8).CompleteRound(11, 0, false);
    Store("TOURNAMENT_COMPLETED_10", 1);
    EXPECT_EQ(Get(8).GetReqAbility(0), 1);
    EXPECT_EQ(Get(10).GetReqAbility(0), 1);
    // The switch lifts the requirement for tournament 50 but leaves number 1 at 55.
    Store("UPGRADE_REQ_OFF", 1);
    EXPECT_EQ(Get(1).GetReqAbility(0), 55);
    EXPECT_EQ(Get(50).GetReqAbility(0), 1);
}

TEST_F(TournamentsTest, AWaitStartsOnceAndIsAnnouncedToTheSecond) {
    const int cases[][2] = {{2, 547}, {6, 0}, {12, 8827}, {15, 0}, {17, 0}, {18, 5227}, {120, 5227}, {125, 0}};
    for (const auto [num, seconds] : cases) EXPECT_EQ(Get(num).GetSecondsToWait(), seconds) << num;

    // Only the first call counts. Had the third restarted the wait, 200 seconds would have passed
    // at 300, and a repeated call might have queued a second notice.
    for (const int later : {0, 0, 100}) Get(2).StartWaiting(kLaunchTime + later);
    EXPECT_EQ(Get(2).GetSecondsWaited(kLaunchTime + 300), 300);
    EXPECT_THAT(NotificationQueue::instance->notifications(),
                ElementsAre(Notification{kLaunchTime + 547, Notification::TAB_TOUR, 0}));
}

TEST_F(TournamentsTest, TheOpponentsRecordIsMadeUpFromTheUsersOwnForEachRound) {
    Store("NUM_WINS", 20);
    Store("NUM_LOSSES", 3);
    // Wins before the random extra of 0 to 4, and losses, for a user with 20 wins and 3 losses in tournament 6.
    const struct {
        // In round 1 the user's totals are swapped: the opponent has at least 3 + 6 + 2 = 11 wins
        // and 20 + 9 = 29 losses. Later rounds build wins on wins and losses on losses.
        int round, leastWins, losses;
    } cases[] = {{1, 3 + 6 + 2, 20 + 9}, {2, 20 + 6 + 1, 3 + 5}, {3, 20 + 6 + 5, 3 + 8}};
    Tournament& boston = Get(6);
    for (const auto [round, leastWins, losses] : cases) {
        boston.SetCurrentRound(round);
        std::set<int> extras;
        // Two hundred draws make it all but certain that each of five evenly drawn extras turns
        // up, while a value outside 0 to 4 would also land in the set and fail.
        for (int draw = 0; draw < 200; ++draw) {
            int wins = 0, lost = 0;
            char dash = 0;
            std::istringstream record(boston.GetCurrentOpponentRecord());
            // The check for the end of input rejects trailing text after the losses.
            ASSERT_TRUE(record >> wins >> dash >> lost && dash == '-' && record.peek() == EOF) << record.str();
            EXPECT_EQ(lost, losses) << round;
            extras.insert(wins - leastWins);
        }
        EXPECT_EQ(extras, (std::set{0, 1, 2, 3, 4})) << round;
    }
    boston.SetCurrentRound(Tournament::kTitleWon);
    EXPECT_EQ(boston.GetCurrentOpponentRecord(), "");
}

TEST_F(TournamentsTest, TheLiveEventFollowsTheSeason) {
    const struct {
        int season, womenStarter;
        bool female;
        const char* opponent;
    } cases[] = {{3, 0, false, "ELEVATORS^"},
                 {4, 0, true, "DA DUNKERZ"},
                 {8, -1, false, "ON FIRE!"},
                 {-3, 0, true, "DA DUNKERZ"}};
    for (const auto& [season, womenStarter, female, opponent] : cases) {
        Store("LB_VERSION", season);
        Players::SetActiveStarterNum(true, womenStarter);
        EXPECT_EQ(Rebuilt(125).isFemale, female) << season;
        EXPECT_EQ(Get(125).GetCurrentOpponentName(), opponent);
    }
}

TEST_F(TournamentsTest, StoredNumbersOutsideTheirRangeFallBack) {
    // One below and one above the valid tournament numbers, used for the round as well; both lead
    // back to tournament 0 and its first opponent.
    for (const int stored : {-1, 126}) {
        Store("TOURNAMENT_CURRENT_NUM", stored);
        Store("TOURNAMENT_CURRENT_ROUND_0", stored);
        EXPECT_EQ(Rebuilt(Tournaments::GetCurrentTournamentNum()).GetCurrentOpponentName(), "DUNKMASTERZ");
    }
    // A title won over a count below zero is the first.
    Store("TOURNAMENT_COMPLETED_0", std::numeric_limits<int>::min());
    WinTitle(Rebuilt(0));
    EXPECT_EQ(Tournaments::GetNumCompletions(0), 1);
    EXPECT_TRUE(Rebuilt(1).IsVisible());
}

}  // namespace
}  // namespace dunkora
