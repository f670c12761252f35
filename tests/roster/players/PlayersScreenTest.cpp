/*
 * Drives the players screen through real taps, and checks the outcome in the stored preferences
 * and in the objects on screen. It covers locks, buying, selling, the colour customizer, the
 * career hint arrows and the home tabs. Values are stored before the screen is opened, since a
 * test relies on the screen picking them up on entry. Some tests call the screen's methods
 * directly, to repeat an action that its buttons would no longer offer.
 */
#include "core/model/SessionVars.h"
#include "presentation/look/HeadVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/players/PlayerDetails.h"
#include "roster/players/PlayerTab.h"
#include "roster/players/PlayerVisualCustomizer.h"
#include "roster/players/PlayersCategories.h"
#include "roster/players/PlayersScreen.h"
#include "support/RosterTest.h"

namespace dunkora {
namespace {

class PlayersScreenTest : public RosterTest {
protected:
    // Launches anew on each call, so a test can store other values and open the screen again.
    PlayersScreen& OpenStarters() {
        LaunchToHome();
        Tap("TabPlayers");
        Tap("MenStartersButton");
        return *Scene::FindFirst<PlayersScreen>();
    }

    // In the order skin, hair, brows, eyes, read from the model and not from the screen.
    std::array<int, 4> StoredColors(int num) {
        const Player player = Players::GetStarter(false, num);
        return {player.GetSkinToneColorNum(), player.GetHairColorNum(), player.GetBrowsColorNum(),
                player.GetEyesColorNum()};
    }
};

TEST_F(PlayersScreenTest, ALevelLockKeepsTheBuyButtonFromTouch) {
    // One point short of level 6: the same purchase goes through below with 2500.
    Store("XP", 2499);
    OpenStarters();
    Tap("Player1");
    // The lock lies over the button, so the tap is expected to fail instead of reaching it.
    EXPECT_THROW(Tap("BuyButton", 0.2), PlayFailure);
    Tap("Lock");
    EXPECT_TRUE(IsTextVisible("Reach level 6 to unlock"));

    Store("XP", 2500);
    OpenStarters();
    Tap("Player1");
    Tap("BuyButton");
    EXPECT_EQ(Stored("GOLD"), 65);
    EXPECT_EQ(Stored("PLAYER_STARTER"), 1);

    Tap("CloseButton");
    Tap("Player0");
    Tap("ActivateButton");
    EXPECT_EQ(Stored("PLAYER_STARTER"), 0);
}

TEST_F(PlayersScreenTest, APlayerBoughtThroughTheExchangeShowsAsSignedAndIsNotSoldTwice) {
    Store("XP", 20'000);
    PlayersScreen& screen = OpenStarters();
    Tap("Player2");
    Tap("BuyButton");
    Tap("ExchangeButton");
    EXPECT_EQ(Stored("GOLD"), 60);
    EXPECT_EQ(Stored("CASH"), 0);
    EXPECT_TRUE(screen.playerTabs[2]->activeMark->IsActive());
    EXPECT_TRUE(screen.playerTabs[0]->ownedMark->IsActive());
    EXPECT_FALSE(screen.playerDetails->buyButtonCash->IsActive());

    // With cash in the wallet again, a second purchase could be charged. It must not be, as the
    // player is already owned.
    Store("CASH", 36'000);
    screen.BuyPlayer();
    EXPECT_EQ(Stored("CASH"), 36'000);

    // The customizer opens a little after the purchase. Moving the selection to player 7 meanwhile
    // must not change whom it edits, which is still the player just bought.
    screen.SelectPlayer(7);
    UntilText("CUSTOMIZE YOUR NEW PLAYER", 1);
    EXPECT_EQ(screen.playerDetails->customizePlayerBox->playerDetails->GetPlayer().num, 2);
}

TEST_F(PlayersScreenTest, ASalePaysOnceInTheRewardsCurrency) {
    Store("PLAYER_OWNED_7", 1);
    PlayersScreen& screen = OpenStarters();
    // The second 7 tries to sell a player who is already gone. The totals leave room for one
    // payment of 999 gold and one of 299 cash, so the repeat adds nothing.
    for (const int num : {7, 7, 0}) {
        screen.SelectPlayer(num);
        screen.playerDetails->SellPlayer();
    }
    EXPECT_EQ(Stored("GOLD"), 100 + 999);
    EXPECT_EQ(Stored("CASH"), 20'000 + 299);
}

TEST_F(PlayersScreenTest, TheCustomizerStartsFromEachCharactersOwnColours) {
    Store("PLAYER_OWNED_1", 1);
    Store("PLAYER_COLOR_EYES_1", 4);
    // No such skin exists. The colour must fall back to 0, as the save for player 1 shows below.
    Store("PLAYER_COLOR_SKIN_1", 999);
    PlayersScreen& screen = OpenStarters();
    // Two steps forward take the skin from 0 to 2, and one step back from hair 0 wraps round to
    // the last colour.
    for (const char* button : {"CustomizeButton", "NextSkin", "NextSkin", "PreviousHair", "SaveButton"}) Tap(button);
    const auto& hairColors = CharacterSprites::Get().customHairColors;
    const int lastHair = static_cast<int>(hairColors.size()) - 1;
    EXPECT_EQ(StoredColors(0), (std::array{2, lastHair, 0, 0}));
    // The tab's head takes the new colour at once, without the screen being opened again.
    EXPECT_EQ(screen.playerTabs[0]->headVisual->hair.ShownColor(), hairColors.back());

    for (const char* button : {"Player1", "CustomizeButton", "NextEyes", "SaveButton"}) Tap(button);
    // The eyes go from the stored 4 to 5, and nothing chosen for player 0 is carried over.
    EXPECT_EQ(StoredColors(1), (std::array{0, 0, 0, 5}));

    for (const char* button : {"Player0", "CustomizeButton", "ResetButton", "CloseButton"}) Tap(button);
    EXPECT_EQ(StoredColors(0), (std::array{2, lastHair, 0, 0})) << "closing saves nothing";
    for (const char* button : {"CustomizeButton", "RandomizeButton", "ResetButton"}) Tap(button);
    // Gives any change still coming from the randomizing time to show up, so that the save proves
    // the reset has the last word.
    Wait(1);
    Tap("SaveButton");
    EXPECT_EQ(StoredColors(0), (std::array{0, 0, 0, 0}));
}

TEST_F(PlayersScreenTest, TheTabPointsToTheNextStepOfTheCareer) {
    using Arrow = Ref<Object> PlayersCategories::*;
    // Leaves the tab and returns, so that the arrows are judged on a fresh visit. Passing nullptr
    // matches no arrow and so expects all three to be hidden.
    const auto expectOnly = [&](Arrow expected) {
        Tap("TabHome");
        Tap("TabPlayers");
        const auto& categories = *Scene::FindFirst<PlayersCategories>();
        for (const Arrow arrow : {&PlayersCategories::maleHintArrow, &PlayersCategories::tourTabHintArrow,
                                  &PlayersCategories::femaleHintArrow})
            EXPECT_EQ((categories.*arrow)->IsActive(), arrow == expected);
    };
    Store("PLAYER_OWNED_0", 0);
    LaunchToHome();
    expectOnly(&PlayersCategories::maleHintArrow);
    Store("PLAYER_OWNED_0", 1);
    expectOnly(&PlayersCategories::tourTabHintArrow);
    // The women stay out of reach until the first tournament is completed.
    EXPECT_THROW(Tap("WomenStartersButton", 0.2), PlayFailure);
    Store("TOURNAMENT_COMPLETED_0", 1);
    expectOnly(&PlayersCategories::femaleHintArrow);

    for (const char* button : {"WomenStartersButton", "BuyButton", "CloseButton", "BackButton"}) Tap(button);
    expectOnly(nullptr);
}

TEST_F(PlayersScreenTest, HomeShowsTheWomenOnceOneIsSigned) {
    LaunchToHome();
    Tap("WomenTab");
    EXPECT_TRUE(IsTextVisible("TONY NOEL"));

    Store("PLAYER_STARTER_FEMALE", 0);
    // Home is left and entered again below, so that it shows the new starter and the kind of
    // tournament set here.
    SessionVars::instance->currentTournament.isFemale = true;
    Tap("TabPlayers");
    Tap("TabHome");
    EXPECT_TRUE(IsTextVisible("SARA SILK"));
    EXPECT_TRUE(IsTextVisible("ZIZE RERUZ"));
    Tap("MenTab");
    EXPECT_TRUE(IsTextVisible("VOZ ZADARID"));
}

}  // namespace
}  // namespace dunkora
