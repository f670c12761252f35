/*
 * Uses the main menu as a player would and checks its pages, bars, currency display, notifications
 * and switches. A test stores its preferences, calls OpenMenu to launch into the menu, then taps
 * or changes the model and lets time pass for the display to follow. Several tests load MainUI
 * again to see what a newly built menu makes of the stored state.
 */
#include "core/menu/TabChanger.h"
#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "core/model/NotificationQueue.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/widgets/ProgressBar.h"
#include "platform/ui/Text.h"
#include "roster/model/BagStock.h"
#include "roster/model/Players.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

class MainMenuTest : public GameTest {
protected:
    void OpenMenu() {
        // The team name, sessions and wins make the launch end in the menu. Whatever else the menu
        // should start with, such as cash or experience, has to be stored before this method is
        // called.
        Prefs().SetString("TEAM_NAME", "Comets");
        Prefs().SetInt("NUM_SESSIONS", 10);
        Prefs().SetInt("NUM_WINS", 2);
        Launch();
        UntilScene("MainUI");
        Wait(0.5);
    }

    // Both helpers look the objects up on each call, so they also find the new ones after a scene
    // has been loaded again. A reference kept across a load would point at the old menu.
    static TabChanger& Changer() { return *Scene::Find<TabChanger>("BottomNavBar"); }
    static TopNavBar& Bar() { return *Changer().topNavBar; }
};

TEST_F(MainMenuTest, BackRetracesThePagesAndEscapeThenLeadsToTheTour) {
    OpenMenu();
    Tap("SettingsButton");
    Tap("CREDITS");
    EXPECT_EQ(Bar().title->TermKey(), "CREDITS");
    // TabHome is a button of the bottom bar, which is away while a page is open; Tab_Home, looked
    // for further down, belongs to the home screen itself.
    EXPECT_FALSE(Scene::Find("TabHome"));

    PressKey(Key::Escape);
    Wait(0.1);
    EXPECT_EQ(Navigation().currentScreenNum, screenEnum::Settings);
    Tap("BackButton");
    EXPECT_TRUE(Scene::Find("Tab_Home"));
    EXPECT_FALSE(Scene::Find("BackButton"));
    EXPECT_FALSE(Bar().title->object().IsActive());

    // At home there is no page left to go back to, so Escape leads to the tour.
    PressKey(Key::Escape);
    Wait(0.1);
    EXPECT_TRUE(Scene::Find("Tab_Tour"));
    EXPECT_FALSE(Scene::Find("Tab_Home"));
}

TEST_F(MainMenuTest, TheBottomBarIsHeldBackOnceAndAPageCancelsTheWait) {
    OpenMenu();
    Object& extra = Scene::Create("Extra");
    Changer().objectsToHideWhenNoNav = {extra};
    // The delay is given in seconds and serves one wait: the bar is still away after 3.9 seconds
    // and there after 4.1. The extra object follows once the bar has slid in, and by then the
    // delay is back at 0.
    const auto holdBack = [] {
        Navigation().bottomNavSlideInDelay = 4;
        Changer().SetToTab(tabEnum::Home);
    };

    holdBack();
    Wait(3.9);
    EXPECT_FALSE(Scene::Find("TabHome"));
    Wait(0.2);
    EXPECT_TRUE(Scene::Find("TabHome"));
    EXPECT_FALSE(extra.IsActive());
    Wait(0.5);
    EXPECT_TRUE(extra.IsActive());
    EXPECT_EQ(Navigation().bottomNavSlideInDelay, 0);

    holdBack();
    // Opening a page during the wait must cancel it, or the bar would slide in over the page after
    // four seconds. Going back then shows the bar and the extra object without a new delay.
    Tap("SettingsButton");
    Wait(5);
    EXPECT_FALSE(Scene::Find("TabHome"));
    Tap("BackButton");
    EXPECT_TRUE(Scene::Find("TabHome"));
    EXPECT_TRUE(extra.IsActive());
}

TEST_F(MainMenuTest, AGainArrivesLateInTheNextSceneAndASpendOvertakesIt) {
    Prefs().SetInt("CASH", 1200);
    OpenMenu();
    Currency::AddCash(250, "test");
    Scene::Load("MainUI");
    // The new scene first shows the old 1,200 and counts the gain of 250 in after about three
    // seconds.
    Wait(2.9);
    EXPECT_EQ(Bar().cashNum->Shown(), "1,200");
    Wait(0.3);
    EXPECT_EQ(Bar().cashNum->Shown(), "1,450");

    Currency::AddCash(1000, "test");
    Bar().UpdateCurrencyDisplay();
    Wait(1);
    // The gain of 1000 is still on its way when 2400 of the 2450 are spent. The remaining 50 must
    // show at once, and the late gain must not write over it afterwards.
    Currency::SpendCash(2400);
    Bar().UpdateCurrencyDisplay();
    EXPECT_EQ(Bar().cashNum->Shown(), "50");
    Wait(4);
    EXPECT_EQ(Bar().cashNum->Shown(), "50");
}

TEST_F(MainMenuTest, LaterExperienceRunsTheSameBarThroughTheLevelsEnd) {
    Prefs().SetInt("XP", 400);
    OpenMenu();
    EXPECT_FLOAT_EQ(Bar().xpLevelBar->value, 0.8f);

    Currency::AddXp(200);
    Bar().UpdateCurrencyDisplay();
    Wait(4);
    EXPECT_EQ(Bar().xpLevelNum->Shown(), "1");
    // With 500 points to a level the bar starts at 400 / 500 = 0.8 and has to end at 600, which is
    // 100 / 500 = 0.2 of level 2. After four seconds it is still filling level 1.
    EXPECT_NEAR(Bar().xpLevelBar->value, 0.855, 0.005);

    // A refresh on the way must not restart the run.
    Bar().UpdateCurrencyDisplay();
    Wait(5);
    EXPECT_EQ(Bar().xpLevelNum->Shown(), "2");
    EXPECT_NEAR(Bar().xpLevelBar->value, 0.2, 0.005);
    EXPECT_EQ(Bar().xpLevelBar->color.a, 1);
}

TEST_F(MainMenuTest, AFinishedUpgradeNamesItsPlayerAndLeadsToTheirPage) {
    OpenMenu();
    // The two arguments ask for the female backup with number 2, which is the selection that the
    // upgrade page must show after the tap.
    const Player player = Players::GetBackup(true, 2);
    NotificationQueue::instance->Add(SessionVars::Now() + 3, Notification::UPGRADE_FINISHED, player.playerPrefNum);
    ASSERT_TRUE(RunUntil([] { return Scene::Find("AlertBox") != nullptr; }, 10));
    EXPECT_THAT(VisibleTexts(), Contains(testing::Field(&SeenText::shown, testing::HasSubstr("YOUR " + player.fullName +
                                                                                             " UPGRADE IS FINISHED"))));

    Tap("UPGRADE AGAIN");
    EXPECT_EQ(Navigation().currentScreenNum, screenEnum::Upgrade);
    EXPECT_TRUE(SessionVars::instance->showingBackups && SessionVars::instance->showingFemales);
    EXPECT_EQ(SessionVars::instance->selectedBackupFemaleNum, 2);
}

TEST_F(MainMenuTest, ATabWearsItsBadgeUntilItIsVisited) {
    OpenMenu();
    const Object& badge = *Scene::Find("TabTwoPlayer")->FindChild("Badge");
    NotificationQueue::instance->Add(100, Notification::TAB_2_PLAYER, 0);
    Wait(6);
    EXPECT_TRUE(badge.IsActive());
    Tap("TabTwoPlayer");
    EXPECT_FALSE(badge.IsActive());
}

TEST_F(MainMenuTest, HomeCountsDownToTheDailyBag) {
    OpenMenu();
    EXPECT_TRUE(IsTextVisible("DAILY BAG READY"));
    BagStock::UseDailyBag();
    // Moves the clock to ten seconds before the next bag: with 3600 seconds left it would go
    // forward by 3590. The countdown then passes 0:07 about three seconds later.
    SessionVars::instance->currentTimestamp += BagStock::SecondsUntilDailyBagAvailable() - 10;
    Scene::Load("MainUI");
    UntilText("0:07", 4);
    EXPECT_FALSE(IsTextVisible("DAILY BAG READY"));
    UntilText("DAILY BAG READY", 8);
}

TEST_F(MainMenuTest, TheReplaySwitchFlipsTheStoredChoiceAndSaysWhichWay) {
    OpenMenu();
    Tap("SettingsButton");
    // Reads the term's key and not the shown words, so the check does not depend on the language.
    const auto label = [] { return Scene::Find("ReplaySwitch")->GetInChildren<Text>()->TermKey(); };
    EXPECT_EQ(label(), "DISABLE REPLAYS: DO THIS IF GAME RUNS SLOW");
    Tap("ReplaySwitch");
    EXPECT_EQ(Prefs().GetInt(prefs::kDisableReplays), 1);
    EXPECT_EQ(label(), "GAME WINNER REPLAYS DISABLED");
    Tap("ReplaySwitch");
    EXPECT_EQ(Prefs().GetInt(prefs::kDisableReplays), 0);
    EXPECT_EQ(label(), "GAME WINNER REPLAYS ENABLED!");

    // A newly built page offers the change that a press would make, while a press is answered with
    // the state it has led to. The same stored 1 therefore reads differently here than right after
    // the tap.
    Prefs().SetInt(prefs::kDisableReplays, 1);
    Scene::Load("MainUI");
    Wait(0.5);
    Tap("SettingsButton");
    EXPECT_EQ(label(), "ENABLE GAME WINNER REPLAYS");
}

}  // namespace
}  // namespace dunkora
