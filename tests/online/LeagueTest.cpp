/*
 * Runs league seasons against the embedded backend and checks ranks, prizes, the leaderboard panel
 * and the countdown. The clock starts three days before a reset, and tests cross it by sending the
 * game to the background or by setting the clock before a launch. Scores go in through the game or
 * straight into the backend as rivals, and are read back as row texts or as claimed prizes. Panels
 * are built in the callback given to LogIn, so they belong to the scene under test.
 */
#include "online/league/LeaderboardEntry.h"
#include "online/league/SeasonCompletePanel.h"
#include "online/model/PlayFabLeaderboard.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/LeagueWidgets.h"
#include "scenes/online/OnlineDialogs.h"
#include "support/OnlineTest.h"

namespace dunkora {
namespace {

using testing::ElementsAre;

// The end of the current season in UTC seconds. Moving on by four days from the fixture's starting
// clock lands one day after it.
constexpr std::int64_t kReset = 1'800'230'400;
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class LeagueTest : public OnlineTest {
protected:
    LeagueTest() { options.clock = kReset - 3 * kDay; }

    /// Rivals who score `best`, one less, and so on.
    void AddRivals(int count, int best) {
        // Opens the backend on the same data folder as the game, so the rivals exist without
        // playing through a launch for each of them.
        EmbeddedTransport backend(options.dataDir);
        for (int i = 0; i < count; ++i) {
            const auto call = Now(backend.Login(Now(), {"", fmt::format("rival-{}", best - i)}).sessionTicket);
            backend.UpdateDisplayName(call, fmt::format("Rival {}", best - i));
            // The rivals share a board with Score as long as this name equals what
            // LeagueStatistic() returns.
            backend.UpdateStatistic(call, "EVENT_SCORE_3", best - i);
        }
    }

    void Score(int points) {
        Manager().UpdateStat(PlayFabLeaderboard::LeagueStatistic(), points);
        Settle();
    }

    void LogInWithBoard() {
        SkipFirstLaunch("Hoopers");
        LogIn([this] { board = BuildLeaderboardPanel(kit::ScreenCanvas()); });
    }

    void OpenBoard() {
        // The board fetches its rows when it is activated. Switching it off first makes an already
        // open board fetch again.
        board->SetActive(false);
        board->SetActive(true);
        Settle();
    }

    /// The rows shown under the object of that name.
    std::vector<std::string> Rows(std::string_view holder) const {
        std::vector<std::string> rows;
        // A std::function is used because the lambda has to call itself. Rows are gathered depth
        // first, so they come out in the order of the children, and inactive ones are left out.
        const std::function<void(const Object&)> collect = [&](const Object& object) {
            if (const auto* row = object.Get<LeaderboardEntry>(); row && object.IsActive()) {
                rows.push_back(row->rankNum->Shown() + " " + row->displayName->Shown() + " " +
                               row->statAmount->Shown());
            }
            for (const auto& child : object.Children()) collect(*child);
        };
        // The result is dereferenced unchecked, so the holder's name must exist on the board.
        collect(*board->FindChild(holder));
        return rows;
    }

    Ref<Object> board;
};

TEST(SeasonPrizeTest, EachRankGetsThePrizeOfItsTier) {
    using enum SeasonPrize::Type;
    // The ranks lie on both sides of each tier's border. A negative rank is paid like the first,
    // and beyond 1000 the single gold remains but the bonus of 10 is gone.
    const std::tuple<int, SeasonPrize::Type, int, int> cases[] = {
        {-4, Gold, 250, 10},       {1, Gold, 250, 10},        {2, PremiumBag, 10, 10}, {10, PremiumBag, 10, 10},
        {11, StandardBag, 10, 10}, {50, StandardBag, 10, 10}, {51, Gold, 20, 10},      {100, Gold, 20, 10},
        {101, Gold, 15, 10},       {500, Gold, 15, 10},       {501, Gold, 1, 10},      {1000, Gold, 1, 10},
        {1001, Gold, 1, 0},
    };
    for (const auto& expected : cases) {
        const int rank = std::get<0>(expected);
        const auto prize = SeasonPrize::ForRank(rank);
        EXPECT_EQ(std::tuple(rank, prize.type, prize.amount, prize.bonusGold), expected);
    }
}

TEST_F(LeagueTest, ProfilesCompeteAndEachClaimsThePrizeOfItsRank) {
    struct Entrant {
        const char* profile;
        int score;
        const char* rank;
        int gold;
        int premiumBags;
    };
    // Ann's second place brings ten premium bags and the bonus of 10 gold; Bob's first brings 250
    // + 10 = 260. Without a score there is no rank and nothing to claim.
    const Entrant entrants[] = {{"ann", 8, "#2", 10, 10}, {"bob", 21, "#1", 260, 0}, {"idle", 0, nullptr, 0, 0}};
    for (const auto& entrant : entrants) {
        SwitchProfile(entrant.profile);
        SkipFirstLaunch(entrant.profile);
        LogIn();
        EXPECT_EQ(Prefs().GetInt("ENTRIES_REMAINING"), 2);
        // The entries are used up here so that the 2 found after the reset can come from nothing
        // but the new season's refill.
        Prefs().SetInt("ENTRIES_REMAINING", 0);
        Score(entrant.score);
    }
    Background(4 * kDay);

    for (const auto& entrant : entrants) {
        SCOPED_TRACE(entrant.profile);
        SwitchProfile(entrant.profile);
        LaunchToMenu();
        if (entrant.rank) {
            UntilText(entrant.rank);
            Tap("ClaimButton");
        }
        // A second launch shows that a claimed prize is not offered again and that its gold was
        // saved.
        LaunchToMenu();
        Wait(2);
        EXPECT_FALSE(IsTextVisible("SEASON COMPLETE"));
        EXPECT_EQ(Prefs().GetInt("GOLD"), entrant.gold);
        EXPECT_EQ(Prefs().GetInt("NUM_PREMIUM_BAGS"), entrant.premiumBags);
        EXPECT_EQ(Prefs().GetInt("ENTRIES_REMAINING"), 2);
    }
}

TEST_F(LeagueTest, ASeasonThatEndsInTheMenuIsNoticedAndPaysOnce) {
    // With five seconds left, the reset comes while the menu is open, and the result has to appear
    // without another launch.
    options.clock = kReset - 5;
    SkipFirstLaunch("Hoopers");
    LaunchToMenu();
    Score(9);
    UntilText("SCORE: 9");

    auto* panel = Scene::FindFirst<SeasonCompletePanel>();
    // Called directly, twice in a row, as a double tap would do. The gold must be 250 + 10 once,
    // on the device and on the account.
    panel->ClaimOnClick();
    panel->ClaimOnClick();
    EXPECT_EQ(Prefs().GetInt("GOLD"), 260);
    EXPECT_EQ(Account().userData["GOLD"], "260");
    EXPECT_EQ(PlayFabLeaderboard::CurrentSeason().currentEntry, 0);
    EXPECT_FALSE(PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin());
}

TEST_F(LeagueTest, APrizeSurvivesALostAnswerAboutTheEndedSeason) {
    SkipFirstLaunch("Hoopers");
    LogIn();
    Score(9);
    Background(4 * kDay);
    const int version = Prefs().GetInt("LB_VERSION");

    LaunchInto();
    Manager().LoginAsGuest();
    // Stops as soon as the new season's version is stored, before the result of the ended season
    // has come in. If the changed version were the sole trigger for asking, the next login would
    // see nothing new and the prize would be lost.
    ASSERT_TRUE(RunUntil([&] { return Prefs().GetInt("LB_VERSION") != version; }));
    ASSERT_EQ(Prefs().GetInt("SHOW_USER_SEASON_RESULTS"), 0);
    LogIn();
    EXPECT_EQ(Prefs().GetInt("SHOW_USER_SEASON_RESULTS"), 1);
    EXPECT_EQ(Prefs().GetInt("SEASON_COMPLETED_SCORE"), 9);
}

TEST_F(LeagueTest, TheOwnRankRowShowsTheTrueRankOnAndOffTheList) {
    // The rivals score 1200 down to 1051. The list has room for 100 rows, so a player with 4
    // points is 151st and appears in the separate row alone.
    AddRivals(150, 1200);
    LogInWithBoard();
    OpenBoard();
    EXPECT_TRUE(IsTextVisible("LEAGUE #3"));
    EXPECT_EQ(Rows("ScrollList").size(), 100u);
    EXPECT_EQ(Rows("ScrollList").front(), "1 Rival 1200 1,200");
    EXPECT_THAT(Rows("OwnRank"), ElementsAre());

    Score(4);
    OpenBoard();
    EXPECT_THAT(Rows("OwnRank"), ElementsAre("151 Hoopers 4"));

    Score(1159);
    OpenBoard();
    // 41 rivals, from 1200 to 1160, are ahead, and the one with 1159 keeps its place in the tie.
    // That makes the player 43rd, at index 42 of the list.
    EXPECT_THAT(Rows("OwnRank"), ElementsAre("43 Hoopers 1,159"));
    EXPECT_EQ(Rows("ScrollList").at(42), "43 Hoopers 1,159");
}

TEST_F(LeagueTest, LastSeasonHasItsOwnViewAndItsWinners) {
    AddRivals(4, 20);
    Close();
    // Starting a day after the reset turns the rivals' season into the last one: the current table
    // is empty, and the first three of the four fill the winners' panel.
    options.clock = kReset + kDay;
    LogInWithBoard();
    OpenBoard();
    EXPECT_THAT(Rows("LeagueTable"), ElementsAre());
    EXPECT_THAT(Rows("PrevWinnersPanel"), ElementsAre("1 Rival 20 20", "2 Rival 19 19", "3 Rival 18 18"));

    Tap("PrevSeasonButton");
    Settle();
    EXPECT_EQ(Rows("LeagueTable").size(), 4u);
    Tap("FRIENDS");
    EXPECT_THAT(Rows("LeagueTable"), ElementsAre());
}

TEST_F(LeagueTest, EachSeasonsButtonTakesAQuickPressInThePlaceOfTheOthers) {
    LogInWithBoard();
    OpenBoard();
    const auto buttons = LiveButtons();
    const auto last =
        std::ranges::find_if(buttons, [](const SeenButton& seen) { return seen.Matches("PrevSeasonButton"); });
    ASSERT_NE(last, buttons.end());
    // Each press brings the other season's button to where the finger was lifted; pressed again at once, it is taken.
    TapAt(last->middle);
    EXPECT_TRUE(board->FindChild("PrevSeasonHeader")->IsActive());
    TapAt(last->middle);
    EXPECT_TRUE(board->FindChild("CurSeasonHeader")->IsActive());
    EXPECT_FALSE(board->FindChild("PrevSeasonHeader")->IsActive());
}

TEST_F(LeagueTest, ANamelessAccountIsListedByItsId) {
    LogInWithBoard();
    OpenBoard();
    // Ranks count from zero here and are shown from one. The nameless first row takes the last
    // seven characters of its id, while an id as short as "SHORT" leaves the name blank, hence the
    // two spaces in the expected text.
    const LeaderboardRow rows[] = {{0, "", 5, "4F2A91C3E7D0B5"}, {1, "", 4, "SHORT"}};
    board->FindChild("LeagueTable")->Get<LeaderboardEntries>()->ShowRows(rows);
    EXPECT_THAT(Rows("ScrollList"), ElementsAre("1 PLAYER_3E7D0B5 5", "2  4"));
}

TEST_F(LeagueTest, OfflineTheBoardSaysSo) {
    options.offline = true;
    LogInWithBoard();
    OpenBoard();
    EXPECT_TRUE(IsTextVisible("LEAGUE UNAVAILABLE"));
    EXPECT_FALSE(IsTextVisible("LAST SEASON'S WINNERS"));
    EXPECT_FALSE(IsTextVisible("ENDS IN"));
}

TEST_F(LeagueTest, TheResetFixAddsADayWithinTheWeek) {
    Prefs().SetInt("FIX_NEXTRESET", 1);
    LogIn();
    EXPECT_EQ(PlayFabLeaderboard::CurrentSeason().leaderboardNextReset, kReset + kDay);

    // The clock is now half a day past kReset. The next weekly reset is 6.5 days ahead, and the
    // added day makes 7.5; as that exceeds a week, seven days come off and the result is kReset +
    // kDay again.
    Background(3 * kDay + 12 * kHour);
    LogIn();
    EXPECT_EQ(PlayFabLeaderboard::CurrentSeason().leaderboardNextReset, kReset + kDay) << "7.5 days ahead became 0.5";
}

struct PlayButtonProbe : Component {
    PlayButtonProbe() {
        // Stands in for the real play button and merely records that the message arrived.
        Listen("DisableButton", [this] { disabled = true; });
    }
    bool disabled = false;
};

TEST_F(LeagueTest, TheCountdownEndsAtTheCutOffWithZerosAndDisablesPlay) {
    Ref<TimeUntilLeaderboardReset> countdown;
    Ref<PlayButtonProbe> play;
    LogIn([&] {
        countdown = BuildSeasonCountdown(kit::ScreenCanvas());
        play = Scene::Create("PlayButton").Add<PlayButtonProbe>();
        countdown->playButton = play->object();
    });
    const auto shownWithResetIn = [&](int seconds) {
        // Rounding the current time up to a whole second keeps a fraction from shifting the
        // displayed seconds.
        const auto now = static_cast<std::int64_t>(std::ceil(Manager().GetCurrentTime()));
        PlayFabLeaderboard::CurrentSeason().leaderboardNextReset = now + seconds;
        countdown->UpdateDisplay();
        return countdown->days->Shown() + "|" + countdown->hrMinSec->Shown();
    };

    // The countdown aims 300 seconds before the reset. Those 300 vanish from the first case, 367
    // leaves 67 s or 00:01:07, and 240 is already past the cut-off, so it stays at zeros instead
    // of going negative.
    EXPECT_EQ(shownWithResetIn(2 * kDay + 3 * kHour + 300), "2d|03:00:00");
    EXPECT_EQ(shownWithResetIn(367), "|00:01:07");
    EXPECT_FALSE(play->disabled);
    EXPECT_EQ(shownWithResetIn(240), "|00:00:00");
    EXPECT_TRUE(play->disabled);
    EXPECT_TRUE(countdown->objectToShowWhenLeaderboardIsOver->IsActive());
}

}  // namespace
}  // namespace dunkora
