/*
 * Checks which achievements are reported for matches and other events, and how signing in and out
 * affects them. Events go through AchievementsManager, which keeps counts in the preferences and
 * reports progress to the signed-in social service. The tests read the result back from the
 * service or from the list on screen. Sign-in must come before a report if it is to arrive.
 */
#include "core/model/Stats.h"
#include "online/model/AchievementsManager.h"
#include "online/model/SocialPlatform.h"
#include "platform/services/Social.h"
#include "platform/ui/Text.h"
#include "support/OnlineTest.h"

namespace dunkora {
namespace {

class SocialTest : public OnlineTest {
protected:
    void SignIn() {
        LaunchInto();
        SocialPlatform::Instance().LogIn();
        Settle();
    }

    Social::Progress Progress() {
        // The answer comes through a callback during Settle, which must therefore run before the
        // local is read. If none came, value() throws and the test fails.
        std::optional<Social::Progress> answer;
        Use<Social>().LoadProgress([&](const auto& progress) { answer = progress; });
        Settle();
        return answer.value();
    }
};

TEST_F(SocialTest, AMatchReportsWhatItEarned) {
    struct Case {
        bool won;
        int round;
        int streak;
        MatchStats match;
        std::vector<std::string> unlocked;
    };
    // The cases sit close to the limits. A lost final with a streak of 20 earns neither round nor
    // streak; 35 s is a quick win and 40 s is not; 13 points are a high score and 12 are not.
    // Points, blocks and steals of 10 each make a triple double, without the double double on top.
    const Case cases[] = {
        {false, 3, 20, {.numRebounds = 3, .numSteals = 8, .p1Score = 6}, {"STEALS_1", "STEALS_2"}},
        {true,
         2,
         9,
         {.numShots = 4, .numMakes = 4, .num3PtMakes = 4, .numSeconds = 35, .p1Score = 12},
         {"SEMI_FINAL", "SHUTOUT", "ONLY_THREES", "NO_MISS", "QUICK_WIN"}},
        {true,
         3,
         10,
         {.numShots = 9,
          .numMakes = 6,
          .numRebounds = 10,
          .numBlocks = 5,
          .numSeconds = 40,
          .p1Score = 13,
          .p2Score = 2},
         {"FINAL", "STREAK_1", "HIGH_SCORE", "DOUBLE_DOUBLE", "REBOUNDS_1", "REBOUNDS_2", "BLOCKS_1"}},
        {true,
         1,
         20,
         {.numShots = 9,
          .numMakes = 5,
          .numBlocks = 10,
          .numSteals = 10,
          .numSeconds = 90,
          .p1Score = 10,
          .p2Score = 2},
         {"QUARTER_FINAL", "STREAK_1", "STREAK_2", "TRIPLE_DOUBLE", "BLOCKS_1", "BLOCKS_2", "STEALS_1", "STEALS_2"}},
    };
    for (const Case& each : cases) {
        // A profile per case keeps progress apart. It is named after the score, so two cases with
        // the same p1Score would share one and add up.
        SwitchProfile("scored " + std::to_string(each.match.p1Score));
        SignIn();
        Prefs().SetInt("WIN_STREAK", each.streak);
        Stats::Match() = each.match;
        AchievementsManager::CompletedGame(each.won, each.round);
        // The second report separates the two kinds: one-off achievements stay at 1, while points
        // and wins accumulate, as with 13 points becoming 26.
        AchievementsManager::CompletedGame(each.won, each.round);

        Social::Progress expected;
        for (const auto& id : each.unlocked) expected[id] = 1;
        for (const std::string tier : {"1", "2", "3"}) {
            expected["POINTS_" + tier] = 2 * each.match.p1Score;
            if (each.won) expected["WINS_" + tier] = 2;
        }
        EXPECT_EQ(Progress(), expected);
    }
}

TEST_F(SocialTest, ReportsMadeWhileSignedOutAreLostButStillCounted) {
    LaunchInto();
    AchievementsManager::OpenedBag();
    AchievementsManager::FullyUpgradedPlayer();
    EXPECT_EQ(SocialPlatform::Instance().GetUserDisplayName(), "");

    SignIn();
    AchievementsManager::OpenedBag();
    // The service knows of one bag although two were opened, and nothing of the upgraded player.
    // The local count still includes both bags.
    EXPECT_EQ(Progress(), (Social::Progress{{"BAGS_1", 1}, {"BAGS_2", 1}}));
    EXPECT_EQ(Prefs().GetInt("NUM_BAGS_OPENED"), 2);
}

TEST_F(SocialTest, TheListShowsProgressFromAnEarlierLaunch) {
    SkipFirstLaunch("Hoopers");
    SignIn();
    for (int i = 0; i < 7; ++i) AchievementsManager::DroppedZindle();

    LaunchToMenu();
    Tap("SettingsButton");
    Tap("AchievementsButton");
    UntilText("1 / 29");
    std::vector<std::string> listed;
    for (const Text* text : Scene::FindAll<Text>()) listed.push_back(text->Shown());
    // Seven drops finish the goal of 5, where the display stops at "5 / 5", and count as 7 towards
    // the goal of 50. The one finished goal is the 1 in "1 / 29".
    EXPECT_THAT(listed, testing::IsSupersetOf({"5 / 5", "7 / 50"}));
}

TEST_F(SocialTest, SigningOutLastsUntilTheUserSignsInAgain) {
    SkipFirstLaunch("Hoopers");
    LaunchToMenu();
    Tap("SettingsButton");
    Tap("LOGOUT OF");
    UntilText("SIGNED OUT");

    // A fresh launch would normally sign in by itself; after signing out it must not, until the
    // user has chosen to sign in again.
    LaunchToMenu();
    EXPECT_FALSE(SocialPlatform::Instance().IsLoggedIn());
    Tap("SettingsButton");
    Tap("LOG INTO");
    UntilText("SIGNED IN");

    LaunchToMenu();
    EXPECT_TRUE(SocialPlatform::Instance().IsLoggedIn());
}

}  // namespace
}  // namespace dunkora
