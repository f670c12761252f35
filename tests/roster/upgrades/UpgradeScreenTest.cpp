/*
 * Follows the starter's upgrades on the upgrade screen, from buying to completion. Buttons are
 * tapped where the player's path matters, and the screen's methods are called directly where a
 * purchase is repeated or has nothing to act on. Stored levels, gold and cash show what was really
 * charged.
 */
#include "roster/model/Players.h"
#include "roster/upgrades/UpgradeScreen.h"
#include "support/RosterTest.h"

namespace dunkora {
namespace {

class UpgradeScreenTest : public RosterTest {
protected:
    void StoreLevels(int level) {
        for (const char* key : {"PLAYER_SPEED_0", "PLAYER_JUMP_0", "PLAYER_SHOOTING_0", "PLAYER_DEFENSE_0"})
            Store(key, level);
    }

    UpgradeScreen& OpenPage() {
        LaunchToHome();
        Tap("TabPlayers");
        Tap("MenStartersButton");
        Tap("UpgradeButton");
        Wait(0.2);
        return *Scene::FindFirst<UpgradeScreen>();
    }
};

TEST_F(UpgradeScreenTest, InstantCompletionIsNotSoldOnceTheUpgradeHasEnded) {
    UpgradeScreen& screen = OpenPage();
    screen.BuyInstantComplete();
    EXPECT_EQ(Stored("PLAYER_SHOOTING_0"), 0) << "nothing was running";

    Tap("TimedUpgradeButton");
    Tap("Upgrade2Level1");
    const Player player = Players::GetStarter(false, 0);
    // Aims at the short gap in which the model has ended the upgrade but the screen still offers
    // to finish it. A tap there must complete the level and leave all 100 gold.
    ASSERT_TRUE(RunUntil([&] { return upgrades::SecondsLeft(player, Player::SHOOTING_UPGRADE) == std::nullopt; }));
    ASSERT_TRUE(IsTextVisible("FINISH NOW")) << "the timer outlasts the upgrade";
    Tap("InstantCompleteButton", 0.2);

    EXPECT_EQ(Stored("PLAYER_SHOOTING_0"), 1);
    EXPECT_EQ(Stored("GOLD"), 100);
    UntilText("+2 CONTESTING", 1);
}

TEST_F(UpgradeScreenTest, ARepeatedBuyPaysOnce) {
    UpgradeScreen& screen = OpenPage();
    // The second call comes before a frame has passed. One level for 2 gold leaves 98.
    for (int i = 0; i < 2; ++i) screen.BuyInstantUpgrade();
    EXPECT_EQ(Stored("PLAYER_SHOOTING_0"), 1);
    EXPECT_EQ(Stored("GOLD"), 98);

    Wait(0.6);
    for (int i = 0; i < 2; ++i) screen.BuyTimeredUpgrade();
    EXPECT_EQ(Stored("CASH"), 20'000 - 650);
}

TEST_F(UpgradeScreenTest, UpgradesThatEndInTheBackgroundShowOnReturn) {
    StoreLevels(2);
    UpgradeScreen& screen = OpenPage();
    Tap("TimedUpgradeButton");
    EXPECT_TRUE(screen.hintArrows[UpgradeScreen::kInstantCompleteHint]->IsActive());

    // About two minutes are needed from level 2: one minute away leaves one on the timer, and the
    // second ends the upgrade with no frames drawn meanwhile.
    Background(60);
    Wait(0.1);
    EXPECT_TRUE(IsTextVisible("1:00") || IsTextVisible("0:59"));
    Background(60);
    UntilText("UPGRADED", 0.2);
    EXPECT_EQ(Stored("PLAYER_SHOOTING_0"), 3);
}

TEST_F(UpgradeScreenTest, TheLastUpgradeLeadsToSigningAnotherPlayer) {
    StoreLevels(5);
    // Speed is the only stat left to raise. Its last step costs 8 gold, which leaves 92, and the
    // offer to train then gives way to signing someone.
    Store("PLAYER_SPEED_0", 4);
    OpenPage();
    EXPECT_TRUE(IsTextVisible("+3 SPEED"));
    Tap("InstantUpgradeButton");
    EXPECT_EQ(Stored("GOLD"), 92);
    EXPECT_FALSE(IsTextVisible("TRAIN"));
    Tap("SignNewPlayerButton");
    EXPECT_TRUE(Scene::Find("PlayerCategories"));
}

}  // namespace
}  // namespace dunkora
