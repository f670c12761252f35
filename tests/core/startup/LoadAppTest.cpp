/*
 * Checks what happens between starting the app and the first scene the player sees. Stored
 * progress is written first, then the app is launched, and the loader picks a scene, a menu tab
 * and the scrimmage flag from it. A scene changer applies the same team name rule when it leaves
 * for the menu.
 */
#include "core/model/Navigation.h"
#include "core/model/SessionVars.h"
#include "core/startup/LoadApp.h"
#include "core/startup/SceneChanger.h"
#include "roster/model/Players.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using LoadAppTest = GameTest;

TEST_F(LoadAppTest, OnlyTheFirstLaunchSetsUpTheInstall) {
    Launch();
    UntilScene("FirstLaunchIntro", 1.2);
    EXPECT_EQ(Players::GetActiveStarterNum(false), Players::kNoStarter);
    EXPECT_EQ(Players::GetActiveStarterNum(true), Players::kNoStarter);
    EXPECT_EQ(Prefs().GetInt("PLAYER_PRICING"), 2);
    EXPECT_THAT(Prefs().GetString("TAPJOY_GROUP"), testing::StartsWith("GROUP_"));
    EXPECT_THAT(Prefs().GetInt("LEAGUE_NUM"), testing::AnyOf(1, 2, 3, 4, 5));

    // The second launch must leave these values alone. League 9 lies outside the 1 to 5 that setup
    // draws from, so a second draw could not go unnoticed.
    Prefs().SetInt("CASH", 7);
    Prefs().SetInt("LEAGUE_NUM", 9);
    Players::SetActiveStarterNum(true, 3);
    Launch();
    Wait(0.1);
    EXPECT_EQ(Prefs().GetInt("NUM_SESSIONS"), 2);
    EXPECT_EQ(Prefs().GetInt("CASH"), 7);
    EXPECT_EQ(Prefs().GetInt("LEAGUE_NUM"), 9);
    EXPECT_EQ(Players::GetActiveStarterNum(true), 3);
}

TEST_F(LoadAppTest, ProgressChoosesTheFirstScene) {
    struct Case {
        // These are stored before the launch, which counts itself on top: 2 earlier launches make
        // this the third. That matters for an unfinished scrimmage, where the third launch returns
        // to the intro with the scrimmage flag set, and the fourth goes straight to naming the
        // team. With a team, 1 win opens the Tour tab and 2 wins open Home.
        int earlierLaunches, startedTutorial, completedScrimmage, wins;
        std::string team, scene;
        bool scrimmage;
        tabEnum tab;
    };
    for (const Case& c : std::vector<Case>{
             {1, 0, 0, 0, "", "FirstLaunchIntro", false, tabEnum::Home},
             {2, 1, 0, 0, "", "FirstLaunchIntro", true, tabEnum::Home},
             {3, 1, 0, 0, "", "NameTeam", false, tabEnum::Home},
             {1, 1, 1, 1, "Comets", "MainUI", false, tabEnum::Tour},
             {1, 1, 1, 2, "Comets", "MainUI", false, tabEnum::Home},
         }) {
        SCOPED_TRACE(c.scene);
        // The previous case's app is closed before its preferences are changed, so the running
        // game cannot mix its state into the next case.
        Close();
        Prefs().SetInt("NUM_SESSIONS", c.earlierLaunches);
        Prefs().SetInt("STARTED_TUTORIAL", c.startedTutorial);
        Prefs().SetInt("COMPLETED_SCRIM", c.completedScrimmage);
        Prefs().SetInt("NUM_WINS", c.wins);
        Prefs().SetString("TEAM_NAME", c.team);
        options.offline = true;
        Launch();
        // An empty scene is enough, since only the name of the scene reached is checked.
        Scene::Register("NameTeam", [] {});
        UntilScene(c.scene, 1.2);
        EXPECT_EQ(SessionVars::instance->goToScrimmage, c.scrimmage);
        EXPECT_EQ(Navigation().currentTabNum, c.tab);
    }
}

using LaunchReportTest = ModelTest;

TEST_F(LaunchReportTest, TheFifthLaunchIsReported) {
    Prefs().SetInt("NUM_SESSIONS", 4);
    // The loader runs alone in a bare scene, without the rest of the game. Four earlier launches
    // make this the fifth, and the number is padded to two digits in the event name. Other events
    // may be reported beside it.
    Scene::Create("Loader").Add<LoadApp>();
    Frame();
    EXPECT_THAT(TakeEvents(), Contains(testing::StartsWith("session_05 wins:0")));
}

TEST_F(LoadAppTest, ASceneChangerAsksForATeamNameBeforeTheMenu) {
    for (const std::string team : {"", "Comets"}) {
        Prefs().SetString("TEAM_NAME", team);
        LaunchInto([] {
            auto& changer = Scene::Create("Changer").Add<SceneChanger>("MainUI");
            changer.tabNum = tabEnum::Supplies;
            changer.callWhenEscapeIsPressed = true;
        });
        Scene::Register("NameTeam", [] {});
        PressKey(Key::Escape);
        UntilScene(team.empty() ? "NameTeam" : "MainUI", 1);
        // The tab is applied only when the menu is really the destination. On the detour to name
        // the team it stays at Home.
        EXPECT_EQ(Navigation().currentTabNum, team.empty() ? tabEnum::Home : tabEnum::Supplies);
    }
}

}  // namespace
}  // namespace dunkora
