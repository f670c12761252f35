/*
 * Tests the tournament bracket in the running game: the tests tap named buttons, let game time
 * pass and read the texts, colours and scenes that result. Where a test needs wins or a round, it
 * stores them before it opens the tour. OpenBracket reaches the bracket through the play button,
 * and UntilWaitEnds shortens a wait that is under way. The cases run from entering a tournament,
 * with its wait and its demands on the team, through losing and winning a round to the title, and
 * end with the live event, which has no bracket.
 */
#include "career/bracket/AbilityReqBox.h"
#include "career/bracket/BracketRoundLabels.h"
#include "career/bracket/TournamentWaitBox.h"
#include "career/model/TourRequests.h"
#include "core/model/SessionVars.h"
#include "online/model/PlayFabManager.h"
#include "roster/model/Players.h"
#include "support/TourTest.h"

namespace dunkora {
namespace {

class TournamentViewTest : public TourTest {
protected:
    void OpenBracket(int tournament) {
        OpenTour(tournament);
        Tap("PlayButton");
        UntilBracketOpens();
    }

    // Needs a wait under way and the play button locked by it. The wait is cut to 2 seconds, so
    // 2.1 seconds are enough to see it end.
    void UntilWaitEnds() {
        ASSERT_TRUE(Scene::Find("TournamentWaitBox"));
        EXPECT_TRUE(Play().IsDisabled());
        View().tournamentWaitBox->SetSecondsToWait(2);
        ASSERT_TRUE(RunUntil([] { return !Scene::Find("TournamentWaitBox"); }, 2.1));
    }
};

TEST_F(TournamentViewTest, WithoutAStarterTheCoachStepsInAndTheCardLeadsToThePlayers) {
    // Tournament 4 is a women's one, so it is the women's starter that has to be missing.
    Prefs().SetInt("PLAYER_STARTER_FEMALE", Players::kNoStarter);
    Win(0);
    OpenBracket(4);
    EXPECT_TRUE(IsTextVisible("WOMEN'S TOURNAMENT"));
    Tap("CoachButton");
    Tap("PlayButton");
    // Time enough for a game to start if the tap had been let through; the scene must still be the
    // same.
    Wait(0.5);
    EXPECT_EQ(Scene::Name(), "MainUI");
    Tap("SignStarterButton");
    EXPECT_EQ(Navigation().currentTabNum, tabEnum::Players);
}

class BracketAtSize : public TournamentViewTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(BracketAtSize, TheWarningOfATeamWithoutAStarterCoversNoSlotAndShowsItsWordsWhole) {
    // The window's size is fixed when the game's services open.
    Close();
    options.engine.width = GetParam().x;
    options.engine.height = GetParam().y;
    Prefs().SetInt("PLAYER_STARTER_FEMALE", Players::kNoStarter);
    Win(0);
    OpenBracket(4);
    Tap("CoachButton");
    Wait(0.5);

    const std::vector<Bounds> parts = DrawnAreas("NoStarterWarning");
    ASSERT_FALSE(parts.empty());
    // Joins the warning's parts into one box. It starts from a real part, which the check above
    // makes sure of, so that no corner comes from a default value.
    Bounds card = parts.front();
    for (const Bounds& part : parts) card = {glm::min(card.min, part.min), glm::max(card.max, part.max)};
    for (const Bounds& slot : DrawnAreas("Slot"))
        EXPECT_TRUE(card.Intersection(slot).IsEmpty()) << "a slot at " << slot.min.x << ", " << slot.min.y;
    const std::vector<Bounds> words = DrawnAreas("SIGN A STARTER TO ENTER");
    ASSERT_EQ(words.size(), 1);
    // Cutting the words to the card leaves them unchanged only if they lie wholly inside it.
    EXPECT_EQ(words[0].Intersection(card), words[0]);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BracketAtSize,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(TournamentViewTest, AWaitCarriesOnAcrossOpeningsAndItsEndFreesThePlayButton) {
    Win(1);
    OpenBracket(2);
    EXPECT_TRUE(IsTextVisible("9:07"));
    EXPECT_TRUE(IsTextVisible("STARTING SOON"));
    Tap("CoachButton");

    // The wait must run on while the game is away. 9:07 is 547 seconds, so 500 in the background
    // leave 47, less what the taps take: hence a text that starts with 0:4.
    Background(500);
    EXPECT_FALSE(IsBracketOpen());
    Tap("PlayButton");
    UntilBracketOpens();
    EXPECT_THAT(View().tournamentWaitBox->timeText->Shown(), testing::StartsWith("0:4"));
    UntilWaitEnds();
    EXPECT_FALSE(Play().IsDisabled());
}

TEST_F(TournamentViewTest, TheEndOfAWaitDoesNotLetAWeakTeamIn) {
    Win(17);
    OpenBracket(18);
    EXPECT_EQ(View().abilityReqBoxes[0]->reqText->Shown(), "82");
    EXPECT_TRUE(IsTextVisible("UPGRADE YOUR PLAYERS"));
    Tap("CoachButton");
    UntilWaitEnds();
    // Two things lock the button here, the wait and the required ability of 82. The end of the
    // first must leave the second in force.
    EXPECT_TRUE(Play().IsDisabled());

    Tap("UpgradeBackupButton");
    EXPECT_EQ(Navigation().currentScreenNum, screenEnum::Upgrade);
    EXPECT_TRUE(SessionVars::instance->showingBackups);
    EXPECT_TRUE(SessionVars::instance->showingFemales);
}

TEST_F(TournamentViewTest, TryingAgainStartsOverAndChecksTheTeamAnew) {
    // A row names the tournament, the one to win beforehand and whether the team may play once the
    // bracket has started over.
    for (const auto& [num, prereq, mayPlay] : {std::tuple{3, 1, true}, {11, 9, false}}) {
        Win(prereq);
        SetRound(num, Tournament::kSemiFinal);
        SetFor(num, "TOURNAMENT_LOST_LAST_ATTEMPT_", 1);
        OpenTour(num);
        Tap("TRY AGAIN");
        // Still locked right after the tap, for both rows. The outcome is read 1.1 seconds later,
        // when the reloading box has gone.
        EXPECT_TRUE(Play().IsDisabled());
        Wait(1.1);
        EXPECT_EQ(Tournaments::GetCurrentRound(num), Tournament::kQuarterFinal);
        EXPECT_EQ(View().slots[9].team->Shown(), "");
        EXPECT_FALSE(Scene::Find("ReloadingBox"));
        EXPECT_EQ(Play().IsDisabled(), !mayPlay) << num;
    }
}

TEST_F(TournamentViewTest, ARoundJustWonFliesItsPrizesAndThenMovesTheLabelsOn) {
    SetRound(0, Tournament::kSemiFinal);
    OpenTour(0);
    // Set after the tour has opened but before the bracket has, as the bracket takes the request
    // up. It is cleared half a second later, so the prizes do not fly again at the next opening.
    PendingTourRequests().showCashAnim = true;
    UntilBracketOpens();
    const BracketRoundLabels& labels = *View().bracketRoundLabels;
    Wait(0.5);
    EXPECT_TRUE(Scene::Find("CollectedReward"));
    EXPECT_FALSE(PendingTourRequests().showCashAnim);
    // The stored round is already the semi-final, but the first label stays the current one while
    // the prizes fly and changes afterwards.
    EXPECT_EQ(labels.rounds[0].arrow->color, labels.current.arrow);
    Wait(4);
    EXPECT_EQ(labels.rounds[0].arrow->color, labels.completed.arrow);
    EXPECT_EQ(labels.rounds[1].arrow->color, labels.current.arrow);
}

TEST_F(TournamentViewTest, TheRoundLabelsTellRoundsBehindFromTheOneToPlayAndThoseAhead) {
    OpenBracket(0);
    BracketRoundLabels& labels = *View().bracketRoundLabels;
    // These values index `lookOf` below, so both must keep the same order.
    enum Shown { Ahead, Current, Completed, Failed };
    const struct {
        // Counts from 1 while the labels count from 0: round 2 makes label 1 the current one, and
        // round 4 lies past the last label, so all three show as completed.
        int round;
        // `dimFinal` alone decides whether the last label is dimmed. The other two are dimmed
        // whenever they are not the current one.
        bool failed, dimFinal;
        std::array<Shown, 3> looks;
        std::array<bool, 3> dimmed;
    } cases[] = {
        {1, false, false, {Current, Ahead, Ahead}, {false, true, false}},
        {2, false, true, {Completed, Current, Ahead}, {true, false, true}},
        {2, true, false, {Completed, Failed, Failed}, {true, true, false}},
        {3, false, false, {Completed, Completed, Current}, {true, true, false}},
        {4, false, false, {Completed, Completed, Completed}, {true, true, false}},
    };
    const std::array lookOf{&labels.ahead, &labels.current, &labels.completed, &labels.failed};
    for (const auto& [round, failed, dimFinal, looks, dimmed] : cases) {
        // The rows share one set of labels, so a call must also undo what the call before it
        // showed.
        labels.SetCurrentRound(round, failed, dimFinal);
        for (int k = 0; k < BracketRoundLabels::kNumRounds; ++k) {
            const BracketRoundLabels::Look* expected = lookOf[looks[k]];
            EXPECT_EQ(labels.rounds[k].arrow->color, expected->arrow) << round << failed << k;
            EXPECT_EQ(labels.rounds[k].name->color, expected->name) << round << failed << k;
            EXPECT_EQ(labels.rounds[k].dimmer->IsActive(), dimmed[k]) << round << failed << k;
        }
    }
}

TEST_F(TournamentViewTest, ATitleIsCelebratedOnceAndTheMapMovesOn) {
    Win(0);
    SetRound(0, Tournament::kTitleWon);
    Prefs().SetInt("TOURNAMENT_TEAM_SCORE_0_5", 11);
    OpenTour(0);
    UntilBracketOpens();
    EXPECT_TRUE(Play().IsDisabled());
    EXPECT_EQ(View().tXpPrize->Shown(), "250");
    // The 11 is already stored, but it is held back at first and appears in the course of the
    // celebration.
    EXPECT_EQ(View().slots[5].score->Shown(), "");
    EXPECT_FALSE(Scene::Find("Ribbon"));

    Wait(5.2);
    EXPECT_EQ(View().slots[5].score->Shown(), "11");
    EXPECT_TRUE(IsTextVisible("1/3"));
    Wait(4.5);
    // The bracket has closed without a tap, and the current tournament has moved from 0 to 1.
    EXPECT_FALSE(IsBracketOpen());
    EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), 1);
    EXPECT_FALSE(Play().IsDisabled());

    Tap("Pin0");
    UntilText("PLAY AGAIN", 1);
    EXPECT_TRUE(Scene::Find("WinnerHighlight"));
}

TEST_F(TournamentViewTest, ATitleWithNowhereToGoLeavesThePlayButtonWorking) {
    Win(4);
    // Five wins, this title included. The text therefore starts from the four before it, 3/3 + 1,
    // and goes on to 3/3 + 2.
    Win(5, 5);
    SetRound(5, Tournament::kTitleWon);
    OpenTour(5);
    UntilText("3/3 + 1", 1);
    UntilText("3/3 + 2", 6);
    Wait(3);
    EXPECT_FALSE(IsBracketOpen());
    // There is no next tournament to move to, so the number stays at 5, and the play button must
    // be freed all the same.
    EXPECT_EQ(Tournaments::GetCurrentTournamentNum(), 5);
    EXPECT_FALSE(Play().IsDisabled());
}

TEST_F(TournamentViewTest, TheLiveEventCountsEntriesAndOpensTheLeagueAfterAGame) {
    Win(1);
    OpenTour(Tournaments::kLiveEventNum);
    PlayFabManager::instance->LoginAsGuest();
    Wait(1);
    // A count below zero is shown as 0 and locks the play button.
    for (const auto& [entries, label] : {std::pair{3, "3 entries remaining"}, {-2, "0 entries remaining"}}) {
        Prefs().SetInt("ENTRIES_REMAINING", entries);
        // Asked for in the second row alone, so the two rows show that the panel opens on request
        // and stays away without one.
        PendingTourRequests().showLeaderboardPanel = entries < 0;
        Tap("Pin125");
        UntilText(label, 1);
        EXPECT_EQ(Play().IsDisabled(), entries < 0);
        EXPECT_FALSE(Scene::Find("Bracket"));
        Wait(0.2);
        EXPECT_EQ(Scene::Find("LeaderboardPanel") != nullptr, entries < 0);
        // Closes what the pin opened, so that the next row can tap it again.
        PressKey(Key::Escape);
        Wait(0.1);
    }
    // Opening the panel uses the request up, or it would come back at a later opening.
    EXPECT_FALSE(PendingTourRequests().showLeaderboardPanel);
}

}  // namespace
}  // namespace dunkora
