/*
 * Drives the pre-match screen as a player would, by tapping buttons and waiting, then checks what
 * is on show, what is stored and which scene follows. Each test first puts supplies, wins or
 * session flags in place and only then enters the screen, since the screen is judged on what it
 * finds. Supplies are compared at the end of a visit, because choosing a powerup and spending it
 * are separate steps.
 */
#include "career/matchup/Matchup.h"
#include "career/model/Tournaments.h"
#include "core/model/Navigation.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "roster/powerups/SelectPowerupsScreen.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using testing::ElementsAre;

class MatchupTest : public ModelTest {
protected:
    MatchupTest() {
        Prefs().SetString(prefs::kTeamName, "Night Owls");
        // Five wins keep the new user's coach out of the way; the coach test sets the count back
        // to 0.
        Stats::SetNumWins(5);
        for (const char* name : {"MainUI", "GamePlay"}) Scene::Register(name, [] {});
    }

    // Both references are looked up again on each entry, as a fresh load brings new objects. Call
    // it before using either of them.
    void Enter() {
        Scene::Load("Matchup");
        Frame();
        Frame();
        matchup = Scene::FindFirst<Matchup>();
        picker = Scene::FindFirst<SelectPowerupsScreen>();
    }

    // Indexes come out in ascending order, so ElementsAre(2) means that arrow 2 is lit and no
    // other.
    std::vector<int> ArrowsShown() const {
        std::vector<int> shown;
        for (int n = 0; n < std::ssize(picker->hintArrows); ++n)
            if (picker->hintArrows[n]->IsActive()) shown.push_back(n);
        return shown;
    }

    Ref<Matchup> matchup;
    Ref<SelectPowerupsScreen> picker;
};

TEST_F(MatchupTest, AChosenPowerupMovesItsBarAndIsSpentOnceAtTheStart) {
    Supplies::AddItem(Supplies::GRIP, 2);
    Supplies::AddItem(Supplies::PROTEIN, 2);
    Tournaments::SetCurrentTournamentNum(1);
    Enter();
    Wait(2);
    EXPECT_TRUE(IsTextVisible(Tournaments::InScene().GetTournament(1).name + ": QUARTER-FINAL"));
    EXPECT_THAT(ArrowsShown(), ElementsAre(0));
    const auto& speed = matchup->statBars[Players::SPEED];
    const float share = speed.player2Bar->LocalScale().x;

    Tap("PowerupButton0");
    EXPECT_NE(speed.player1Bar->color, Matchup::kBarColor);
    EXPECT_EQ(matchup->statBars[Players::JUMP].player1Bar->color, Matchup::kBarColor);
    // No chalk was added, so this tap chooses nothing: the flags read true, false, false after the
    // start.
    Tap("PowerupButton1");
    Wait(1);
    // Grip takes a flat 0.25 off the opponent's share of the speed bar; the colour is back to
    // normal once the bar has settled.
    EXPECT_NEAR(speed.player2Bar->LocalScale().x, share - 0.25f, 1e-3);
    EXPECT_EQ(speed.player1Bar->color, Matchup::kBarColor);
    EXPECT_EQ(picker->slots[0].amount->Shown(), "1");
    EXPECT_THAT(ArrowsShown(), ElementsAre(2)) << "the empty slot is passed over";

    Tap("StartButton");
    // Asking again while the first start is under way must not spend a second grip: 2 becomes 1,
    // not 0.
    picker->TryToStartMatch();
    UntilText("FIRST TO 12 POINTS", 1);
    UntilScene("GamePlay", 1);
    EXPECT_THAT(SessionVars::instance->usingPowerups, ElementsAre(true, false, false));
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 1);
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::PROTEIN), 2);
    EXPECT_EQ(SessionVars::instance->currentTournament.num, 1);
    EXPECT_EQ(Navigation().currentTabNum, tabEnum::Tour);
}

TEST_F(MatchupTest, StartWaitsAMomentUnlessAllThreeAreChosen) {
    Enter();
    Tap("StartButton");
    // Two seconds after a single tap the screen is still up, although the start has already been
    // logged.
    Wait(2);
    EXPECT_EQ(Scene::Name(), "Matchup");
    EXPECT_THAT(TakeEvents(), testing::Contains("startGameplay"));

    for (const int kind : {Supplies::GRIP, Supplies::CHALK, Supplies::PROTEIN}) Supplies::AddItem(kind, 1);
    // The choices are set before entering, with one supply behind each, so the screen opens with
    // nothing left to suggest.
    SessionVars::instance->usingPowerups.fill(true);
    Enter();
    Tap("StartButton");
    UntilScene("GamePlay", 1);
}

TEST_F(MatchupTest, ANewUserGetsTheCoachAndAWayToTheStore) {
    Stats::SetNumWins(0);
    Enter();
    UntilText("YOUR TEAM STATS", 1);
    Tap("CoachButton");
    // With no supplies owned, slots 0 to 2 are passed over and the last arrow is lit.
    EXPECT_THAT(ArrowsShown(), ElementsAre(3));

    Tap("GetMoreButton1");
    UntilScene("MainUI", 1);
    EXPECT_EQ(SessionVars::instance->selectedSupply, Supplies::CHALK);
    EXPECT_EQ(Navigation().currentTabNum, tabEnum::Supplies);
    EXPECT_EQ(Navigation().currentBackAction, backAction::Matchup);
}

TEST_F(MatchupTest, BackingOutCostsNothingEvenWhileTheTipShows) {
    Supplies::AddItem(Supplies::GRIP, 1);
    Enter();
    Tap("PowerupButton0");
    Tap("BackButton");
    UntilScene("MainUI", 1);
    EXPECT_EQ(Navigation().currentTabNum, tabEnum::Tour);

    Enter();
    Wait(2);
    Tap("StartButton");
    PressKey(Key::Escape);
    // Long enough for a start that was still pending to show itself by opening GamePlay instead.
    Wait(1);
    EXPECT_EQ(Scene::Name(), "MainUI");
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::GRIP), 1);
    EXPECT_EQ(Stored(prefs::kGamesSinceWatchingAd), 2);
}

}  // namespace
}  // namespace dunkora
