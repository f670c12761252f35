/*
 * Follows the results screen from the end of a match to the scene that comes after it. Finishing a
 * match pays and records at once, so the tests check stored values first and only then wait for
 * the count, the award, the level-up and the claim button. What comes next depends on the mode,
 * the round, the result and what the user holds, and each test sets these before finishing.
 */
#include "career/model/TourRequests.h"
#include "career/results/ChampAward_C.h"
#include "core/model/Currency.h"
#include "core/model/Navigation.h"
#include "core/model/NotificationQueue.h"
#include "online/model/PlayFabLeaderboard.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Random.h"
#include "support/ResultsTest.h"

namespace dunkora {
namespace {

TEST_F(ResultsTest, AWonRoundIsPaidAndRecordedBeforeAnythingIsShown) {
    Stats::SetNumWins(4);
    // Read before finishing, because the win moves the bracket on and the current opponent becomes
    // the next one.
    const std::string opponent = Tournaments::InScene().GetCurrentTournament().GetCurrentOpponentName();
    Finish(kWin);
    // Nothing has been waited for yet, so leaving the screen early could not lose the payment.
    EXPECT_EQ(Currency::GetCurrentCash(), 514);
    EXPECT_EQ(Currency::GetCurrentXp(), 35);
    EXPECT_EQ(Tournaments::GetCurrentRound(0), Tournament::kSemiFinal);
    EXPECT_TRUE(SessionVars::instance->justCompletedMatch && SessionVars::instance->wonLastGame);
    EXPECT_TRUE(PendingTourRequests().showCashAnim);
    EXPECT_EQ(Navigation().bottomNavSlideInDelay, 4);
    EXPECT_THAT(NotificationQueue::instance->notifications(),
                testing::Contains(Notification{100, Notification::TAB_STORE, 0}));

    UntilText("514", 3);
    EXPECT_TRUE(LiveButtons().empty()) << "the claim waits a moment after the count";
    for (const char* text : {"YOU WON", "NIGHT OWLS", opponent.c_str(), "3PT:1/2       5/9", "1:15", "+4", "35/500 XP"})
        EXPECT_TRUE(IsTextVisible(text)) << text;
    EXPECT_FALSE(IsTextVisible("CHAMPION'S PRIZE"));

    Tap("ClaimButton");
    UntilScene("MainUI", 1);
    // Claiming only closes the screen: the cash is still 514, not paid a second time.
    EXPECT_EQ(Currency::GetCurrentCash(), 514);
}

TEST_F(ResultsTest, AFirstTitleIsAwardedPaysTheFirstWinsPrizeAndLevelsUp) {
    // A copy, since the title changes the tournament's prizes and the checks need those that were
    // played for.
    const Tournament before = Tournaments::InScene().GetCurrentTournament();
    // One point short of the 500 that the first level needs, so this prize is sure to cross it.
    Currency::AddXp(499);
    Finish(kWin, Tournament::kFinal);
    EXPECT_EQ(Tournaments::GetNumCompletions(0), 1);
    EXPECT_EQ(Currency::GetCurrentCash(), 514 + before.cashPrize);
    EXPECT_EQ(Currency::GetCurrentXp(), 499 + before.xpPrizeForFirstWin);
    // The award ceremony and the longer count put the navigation bar back from 4 to 9.5 seconds.
    EXPECT_EQ(Navigation().bottomNavSlideInDelay, 9.5f);
    UntilText("FIRST PLACE AWARD", 1);
    UntilText("CHAMPION'S PRIZE", 5);
    EXPECT_FALSE(IsTextVisible("FIRST PLACE AWARD"));

    Tap("ClaimButton");
    UntilText("LEVEL UP", 1);
    Wait(0.5);
    // The old level shows first and is then replaced by the new one, with no button to press until
    // that is done.
    EXPECT_TRUE(IsTextVisible("1"));
    UntilText("2", 1);
    EXPECT_TRUE(LiveButtons().empty());
    Tap("ContinueButton");
    // The new level came with a Zindle, so its scene takes the place of the main screen.
    UntilScene("Zindle", 1);
    EXPECT_EQ(Currency::GetNumZindles(), 1);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::StartsWith("LEVEL_UP new_level:2 num_wins:10")));
}

TEST_F(ResultsTest, AForfeitedFinalIsSecondPlaceAndPaysNothing) {
    MatchStats stats = kWin;
    stats.forfeited = true;
    Finish(stats, Tournament::kFinal);
    UntilText("SECOND PLACE AWARD", 1);
    UntilText("FORFEITED", 4);
    EXPECT_EQ(Scene::Find("Coin"), nullptr);
    EXPECT_NE(Scene::Find("ClaimButton"), nullptr) << "there is nothing to count";
    // Neither total can be negative here, so a sum of zero means that both are.
    EXPECT_EQ(Currency::GetCurrentCash() + Currency::GetCurrentXp(), 0);
    EXPECT_TRUE(Tournaments::InScene().GetCurrentTournament().LostLastAttempt());
    EXPECT_FALSE(PendingTourRequests().showCashAnim);

    // A forfeit always asks for an interstitial, and says so first.
    TakeEvents();
    Tap("ClaimButton");
    Wait(0.3);
    EXPECT_THAT(TakeEvents(), testing::Contains("SHOW_INT_AD_RESULTS num_wins:10 num_losses:0 current_tour:0 "
                                                "num_wins_milestone:10"));
}

TEST_F(ResultsTest, PracticeAndTheTutorialLeaveTheBracketAlone) {
    // Runs the same won final under each flag in turn, and clears the flag so that the second mode
    // is tested alone.
    for (bool SessionVars::*mode : {&SessionVars::goToPractice, &SessionVars::goToTutorial}) {
        SessionVars::GetInstance().*mode = true;
        Finish(kWin, Tournament::kFinal);
        UntilText(mode == &SessionVars::goToPractice ? "PRACTICE" : "OPPONENT", 1);
        EXPECT_EQ(Tournaments::GetCurrentRound(0), Tournament::kFinal);
        EXPECT_FALSE(PendingTourRequests().showCashAnim);
        SessionVars::GetInstance().*mode = false;
    }
    // The two runs add up: 20 for practice and 35 for the tutorial. Neither gets the final's
    // prize, though the round was set to one.
    EXPECT_EQ(Currency::GetCurrentXp(), 20 + 35);
}

TEST_F(ResultsTest, ALiveEventScoreIsANewBestOnlyAboveTheSeasonsBest) {
    Tournaments::SetCurrentTournamentNum(Tournaments::kLiveEventNum);
    PlayFabLeaderboard::CurrentSeason().currentEntry = 10;
    Finish(kWin);
    UntilText("NEW BEST!", 2);
    // A live event has no opponent to beat, so even a new best is not recorded as a win.
    EXPECT_FALSE(SessionVars::instance->wonLastGame);
    EXPECT_TRUE(PendingTourRequests().showLeaderboardPanel);
    EXPECT_EQ(Tournaments::GetCurrentRound(Tournaments::kLiveEventNum), Tournament::kQuarterFinal);

    // The same score again only equals the best just set, and a tie is not a new best.
    Finish(kWin);
    UntilText("YOUR BEST ENTRY", 2);
}

TEST_F(ResultsTest, ZindlesComeBeforeNamingTheTeam) {
    // With no team name stored, the way out of the tutorial leads through naming the team.
    Prefs().SetString(prefs::kTeamName, "");
    SessionVars::instance->goToTutorial = true;
    Finish(kWin);
    Tap("ClaimButton");
    UntilScene("NameTeam", 1);
    EXPECT_FALSE(SessionVars::instance->goToTutorial);

    // The name is still empty, so both scenes are now due and the Zindle must come first.
    Currency::AddZindles(1, "test");
    Finish(kWin);
    Tap("ClaimButton");
    UntilScene("Zindle", 1);
}

TEST_F(ResultsTest, TheAwardShowsThePlaceWonAndMirrorsTheSquadAboutHalfTheTime) {
    ChampAward_C& award = *Finish(kWin, Tournament::kFinal).champAward;
    // A fixed seed repeats the same draws on each run, so the range below cannot fail now and then
    // by chance.
    Random::Seed(7);
    int mirrored = 0;
    constexpr int kFinals = 200;
    for (int final = 0; final < kFinals; ++final) {
        const bool won = final % 2 == 0;
        award.ShowAward(won);
        EXPECT_EQ(award.award1->IsActiveSelf(), won);
        EXPECT_EQ(award.award2->IsActiveSelf(), !won);

        // A negative horizontal scale mirrors the whole group. The two figures are then resized
        // slightly, one smaller and one larger, and must return to full size when the next showing
        // is not mirrored.
        const bool flipped = award.cheerleaderAnchor->LocalScale().x < 0;
        mirrored += flipped;
        EXPECT_EQ(award.cheerleaders[0]->LocalScale(), flipped ? Vec2(0.98f, 0.98f) : Vec2(1, 1));
        EXPECT_EQ(award.cheerleaders[1]->LocalScale(), flipped ? Vec2(1.05f, 1.05f) : Vec2(1, 1));
    }
    // Strictly between 80 and 120 of the 200 showings, around an even chance.
    EXPECT_GT(mirrored, kFinals * 2 / 5);
    EXPECT_LT(mirrored, kFinals * 3 / 5);
    EXPECT_EQ(award.object().Get<Animator>()->CurrentState(), "Ceremony");
}

}  // namespace
}  // namespace dunkora
