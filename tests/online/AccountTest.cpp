/*
 * Follows a player's account through login, mirroring, restore and title data, against the
 * embedded backend or a local server. A test usually prepares preferences or files in the data
 * folder, launches or logs in, and then compares the stored preferences with the account's
 * userData. Both sides outlive a launch, so the order of writes, logins and relaunches decides
 * which side wins. The account holds its values as text, which is why several tests check the type
 * of a restored value as well as its content.
 */
#include <fstream>

#include "core/model/Currency.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "online/model/AccountKeys.h"
#include "platform/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/backend/HttpClient.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Players.h"
#include "roster/model/TeamName.h"
#include "support/HostedBackend.h"
#include "support/OnlineTest.h"

namespace dunkora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

/// Whether a number can be stored in, or read from, a key of this type.
template <class Key>
concept TakesNumbers = requires(Preferences& store, Key key) {
    // Either half is enough to satisfy the concept, so its negation proves that a key refuses both
    // writing and reading numbers.
    store.SetInt(key, 1);
}
|| requires(const Preferences& store, Key key) {
    store.GetInt(key);
};

class AccountTest : public OnlineTest {
protected:
    static constexpr int kBall = 5;

    /// Leaves an account with a career, and no profile.
    void PlayAndDeleteProfile() {
        // The name is stored before the login because the login is what carries it to the account;
        // the career that follows is mirrored while logged in.
        Prefs().SetString("TEAM_NAME", "Hoopers");
        LogIn();
        Stats::SetNumWins(12);
        Currency::AddCash(700, "test");
        CustomItems::instance->GetItems(CustomItems::BALL)[kBall].Claim();
        // This takes away what the device holds, while the account keeps its copy for a later
        // restore.
        DeleteProfile();
    }
};

TEST_F(AccountTest, OnlyWritesMadeWhileLoggedInAreMirrored) {
    LaunchInto();
    PlayerPrefsHelper::SetInt("TOO_EARLY", 7, kMirrored);
    PlayerPrefsHelper::SetInt("NUM_STEALS", 4, kMirrored);
    Manager().LoginAsGuest();
    Settle();
    PlayerPrefsHelper::SetInt("DEBT", -3, kMirrored);
    // These calls send the values of known keys in bulk. NUM_STEALS reaches the account this way
    // although it was written before the login, while TOO_EARLY is not among those keys and stays
    // behind.
    Manager().SetUserDataCall1();
    Manager().SetUserDataCall2();

    const auto data = Account().userData;
    EXPECT_FALSE(data.contains("TOO_EARLY"));
    EXPECT_THAT(data, Contains(Pair("DEBT", "-3")));
    EXPECT_THAT(data, Contains(Pair("NUM_STEALS", "4")));
    EXPECT_THAT(data, Contains(Pair("playfabResultId", Prefs().GetString("PLAYFAB_RESULT_ID"))));
}

TEST_F(AccountTest, ANameGivenOfflineReachesTheAccountMasked) {
    LogIn();
    Prefs().SetString("TEAM_NAME", "Shit Shots");
    // The second login sends the name that was written straight to the preferences. Masking
    // applies to the copy on the account, and the local name keeps its spelling.
    LogIn();
    EXPECT_EQ(Account().displayName, "**** Shots");
    EXPECT_EQ(Prefs().GetString("TEAM_NAME"), "Shit Shots");
}

TEST_F(AccountTest, TheLoginIdIsTheOverrideTheStoredOneTheDevicesOrRandom) {
    LaunchInto();
    EXPECT_EQ(Manager().GetPlayFabIdForLogin(), Use<Identity>().deviceId);
    // A device id of "n/a" counts as having none, so 32 random hex digits take its place. They are
    // not remembered by this getter: two calls in a row give different ids.
    Use<Identity>().deviceId = "n/a";
    EXPECT_THAT(Manager().GetPlayFabIdForLogin(), testing::MatchesRegex("[0-9A-F]{32}"));
    EXPECT_NE(Manager().GetPlayFabIdForLogin(), Manager().GetPlayFabIdForLogin());
    Prefs().SetString("PLAYFAB_LOGIN_ID", "stored-id");
    EXPECT_EQ(Manager().GetPlayFabIdForLogin(), "stored-id");
    Prefs().SetString("LOAD_PLAYFAB_LOGIN_ID", "override-id");
    Manager().LoginAsGuest();
    // Logging in stores the override as the regular login id, so it replaces "stored-id" for later
    // logins as well.
    EXPECT_EQ(Prefs().GetString("PLAYFAB_LOGIN_ID"), "override-id");
}

TEST_F(AccountTest, TitleDataOverridesPreferencesButNonsenseCostsNothing) {
    // VAR_LIST is split at semicolons and then at the first equals sign, so "K=a=b" gives K the
    // value "a=b" and " SPACE" keeps its leading blank. Entries without a key or without an equals
    // sign are dropped. "lots" for CASH, a number for the array QUEUE and a GOLD too large for an
    // int leave the old values standing.
    std::ofstream(options.dataDir / "title-data.json")
        << R"({"ADS_OFF": 0, "CASH": "lots", "QUEUE": 1, "GOLD_VID": "-5",
               "VAR_LIST": "A=1;;x;=5;none;EMPTY=;K=a=b; SPACE=0;GOLD=99999999999"})";
    Prefs().SetInt("ADS_OFF", 1);
    Prefs().SetInt("CASH", 500);
    Prefs().SetInt("GOLD", 9);
    Prefs().SetIntArray("QUEUE", {1, 2});
    LogIn();

    // Types matter here: "-5" and "1" become numbers, while both zeros are stored as the text "0".
    const std::pair<const char*, PreferenceValue> expected[] = {
        {"ADS_OFF", "0"}, {"GOLD_VID", -5}, {"A", 1},
        {"EMPTY", ""},    {"K", "a=b"},     {" SPACE", "0"},
        {"CASH", 500},    {"GOLD", 9},      {"QUEUE", std::vector{1, 2}},
    };
    for (const auto& [key, value] : expected) EXPECT_THAT(Prefs().Find(key), testing::Pointee(value)) << key;
    for (const char* key : {"", "x", "none", "VAR_LIST"}) EXPECT_FALSE(Prefs().HasKey(key)) << key;
}

TEST_F(AccountTest, ADeletedProfileIsOfferedItsAccountAndGetsItBack) {
    PlayAndDeleteProfile();
    Launch();
    UntilText("HOOPERS");
    EXPECT_EQ(Scene::Name(), "FirstLaunchIntro");
    EXPECT_TRUE(IsTextVisible("12"));
    // Writes are held back while the offer is open. The account therefore keeps 700, and the
    // restore below yields 700 and not 701; otherwise the new profile would spoil the career it is
    // about to be offered.
    Currency::AddCash(1, "test");
    EXPECT_THAT(Account().userData, Contains(Pair("CASH", "700")));

    Tap("LoadExistingButton");
    UntilScene("MainUI");
    EXPECT_EQ(Currency::GetCurrentCash(), 700);
    EXPECT_EQ(Stats::GetNumWins(), 12);
    EXPECT_EQ(Prefs().GetString("TEAM_NAME"), "Hoopers");
    EXPECT_TRUE(CustomItems::instance->GetItems(CustomItems::BALL)[kBall].owned);
    EXPECT_FALSE(SessionVars::instance->goToTutorial);
    EXPECT_THAT(Account().userData, Contains(Pair("CASH", "700")));
    EXPECT_FALSE(IsTextVisible("LOAD EXISTING"));
}

TEST_F(AccountTest, NamesOfDigitsStayTextsThroughARestoreAndTitleData) {
    // Comparing whole PreferenceValues tells the text "23" from the number 23, which a read
    // through GetString or GetInt could hide.
    const auto expectStored = [this](std::initializer_list<std::pair<std::string, PreferenceValue>> expected) {
        for (const auto& [key, value] : expected) EXPECT_THAT(Prefs().Find(key), testing::Pointee(value)) << key;
    };
    Prefs().SetString("TEAM_NAME", "23");
    LogIn();
    Player starter = Players::GetStarter(false, 0);
    starter.SetName("7");
    Stats::SetNumWins(12);
    Currency::AddCash(700, "test");
    DeleteProfile();
    Launch();
    Tap("LoadExistingButton");
    UntilScene("MainUI");
    // All four values travelled through the account as text. The two names must come back as
    // texts, and cash and wins as numbers.
    expectStored({{"TEAM_NAME", "23"}, {starter.fullNameKey, "7"}, {"CASH", 700}, {"NUM_WINS", 12}});
    EXPECT_EQ(Players::GetStarter(false, 0).fullName, "7");

    // The same rule is tried on both routes of title data, top-level entries and VAR_LIST.
    // GOLD_VID=5 is the counterexample that must still turn into a number.
    std::ofstream(options.dataDir / "title-data.json")
        << R"({"TEAM_NAME": "45", "LIVE_EVENT_NAME": "2026", "VAR_LIST": ")" << starter.fullNameKey
        << R"(=8;EXISTING_TEAM_NAME=9;GOLD_VID=5"})";
    LogIn();
    expectStored({{"TEAM_NAME", "45"},
                  {starter.fullNameKey, "8"},
                  {"LIVE_EVENT_NAME", "2026"},
                  {"EXISTING_TEAM_NAME", "9"},
                  {"GOLD_VID", 5}});
}

TEST_F(AccountTest, NamesThatAnEarlierVersionStoredAsNumbersReadAsTheirDigits) {
    LaunchInto();
    const std::string starterKey = Players::GetStarter(false, 0).fullNameKey;
    // Plain string keys are used on purpose, since the typed key of the team name would not let a
    // number be stored.
    Prefs().SetInt("TEAM_NAME", 23);
    Prefs().SetInt(starterKey, 7);
    Prefs().SetInt("EXISTING_TEAM_NAME", 0);
    // Closing and launching again makes the names come from the save and not from values already
    // held in memory.
    Close();

    LaunchInto();
    EXPECT_EQ(TeamName::GetTeamName(), "23");
    EXPECT_TRUE(TeamName::HasTeamName());
    EXPECT_EQ(Players::GetStarter(false, 0).fullName, "7");
    // A stored 0 must read as the name "0" and not pass for a missing one.
    EXPECT_EQ(PlayerPrefsHelper::GetString(prefs::kExistingTeamName), "0");
    EXPECT_THAT(Prefs().Find("TEAM_NAME"), testing::Pointee(PreferenceValue(23))) << "the save is left as it was";
    static_assert(TakesNumbers<std::string_view> && !TakesNumbers<decltype(prefs::kTeamName)>);
}

TEST_F(AccountTest, TheLoginIdStaysOutOfTheLog) {
    testing::internal::CaptureStderr();
    Log::SetVerbose(true);
    PlayAndDeleteProfile();
    LogIn();
    Manager().SetPlayersLocalDataToLastResult(true);
    Manager().SetUserDataCall1();
    Settle();
    Log::SetVerbose(false);

    const auto log = testing::internal::GetCapturedStderr();
    // This line has to be found first: it shows that verbose logging was on and captured, without
    // which the absence of the id below would prove nothing.
    EXPECT_THAT(log, HasSubstr("USER_REINSTALLED_GAME"));
    EXPECT_THAT(log, Not(HasSubstr(Prefs().GetString("PLAYFAB_LOGIN_ID"))));
}

TEST_F(AccountTest, StartingAnewReleasesTheWritesAndIsAskedAgainNextTime) {
    PlayAndDeleteProfile();
    Launch();
    UntilText("CREATE NEW");
    // This write waits while the question is open. Choosing a new start releases it, and the
    // account's 700 gives way to 3.
    PlayerPrefsHelper::SetInt("CASH", 3, kMirrored);
    Tap("CreateNewButton");
    EXPECT_THAT(Account().userData, Contains(Pair("CASH", "3")));
    EXPECT_FALSE(IsTextVisible("CREATE NEW"));

    // The question returns on the next launch even without a connection. Loading then fails, the
    // wins stay at 0, and the other button must still respond.
    options.offline = true;
    Launch();
    Tap("LoadExistingButton");
    UntilText("RESTORE FAILED");
    EXPECT_EQ(Stats::GetNumWins(), 0);
    Tap("CreateNewButton");
}

TEST_F(AccountTest, ALateLoginStillBringsTheOffer) {
    PlayAndDeleteProfile();
    LaunchInto();
    // The intro is already on screen before anyone logs in, so the offer has to be added to a
    // scene that is running.
    Scene::Load("FirstLaunchIntro");
    Wait(2);
    EXPECT_FALSE(IsTextVisible("LOAD EXISTING"));
    Manager().LoginAsGuest();
    UntilText("LOAD EXISTING", 1);
}

TEST_F(AccountTest, ADeviceWithWinsOfItsOwnIsRestoredOnlyAtTheAccountsRequest) {
    LogIn();
    Manager().SetUserDataForKey("NUM_WINS", 12);
    Manager().SetUserDataForKey("TEAM_NAME", "2345");
    // Three wins of its own make the device's progress worth keeping: the account's 12 are neither
    // offered nor copied at the next login.
    Prefs().SetInt("NUM_WINS", 3);
    LogIn();
    EXPECT_FALSE(Manager().IsRestoreOnOffer());
    EXPECT_EQ(Stats::GetNumWins(), 3);

    // The flag is matched without regard to case. It is set back to FALSE once it has been obeyed,
    // so that a later login does not overwrite the device's progress again.
    Manager().SetUserDataForKey("SET_USER_DATA_TO_WHATS_IN_PLAYFAB", "tRue");
    LogIn();
    EXPECT_EQ(Scene::Name(), "MainUI");
    EXPECT_EQ(Stats::GetNumWins(), 12);
    EXPECT_EQ(Prefs().GetString("TEAM_NAME"), "2345");
    EXPECT_THAT(Account().userData, Contains(Pair("SET_USER_DATA_TO_WHATS_IN_PLAYFAB", "FALSE")));
}

TEST_F(AccountTest, TheServerClockRunsOnGameTimeAndIsFetchedAgainOnResume) {
    // How far the game's idea of server time trails the device clock. The tolerance of 1.1 leaves
    // room for a clock that is compared in whole seconds.
    const auto lag = [] { return static_cast<double>(Use<Device>().UtcSeconds()) - Manager().GetCurrentTime(); };
    LogIn();
    Wait(5);
    EXPECT_NEAR(lag(), 0, 1.1);
    // With the scale at 0 the game's clock stands still while the device's runs on, so the lag
    // grows to 10 s until the resume fetches the time anew.
    Time::SetScale(0);
    Wait(10);
    EXPECT_NEAR(lag(), 10, 1.1);
    Background(3600);
    Settle();
    EXPECT_NEAR(lag(), 0, 1.1);
}

TEST_F(AccountTest, TheSettingsSendTheGameToAHostedBackend) {
    // The folder is declared before the backend that uses it, so it is destroyed after it.
    const TemporaryFolder remote;
    const HostedBackend hosted(remote.Path());
    std::ofstream(options.dataDir / "settings.json")
        << fmt::format(R"({{"backend": {{"url": "{}", "titleId": "AB12"}}}})", hosted.Address());
    PlayAndDeleteProfile();
    Launch();
    Tap("LoadExistingButton");
    EXPECT_EQ(Currency::GetCurrentCash(), 700);
    // The missing database shows that the embedded backend was not used alongside the hosted one.
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "backend.db"));
    Close();
}

TEST_F(AccountTest, AHostedBackendThatAnswersNonsenseIsLoggedAndTheGamePlaysOn) {
    // Four ways to fail: a body that is not JSON, one that exceeds the size limit by its digits
    // alone, fields of the wrong types, and an error status with a proper error body.
    const std::vector<LoopbackServer::Reply> replies = {
        {200, "<html>Sign in to the hotel network</html>"},
        {200, R"({"data": {"SessionTicket": )" + std::string(HttpClient::kMaxBodyBytes, '7') + "}}"},
        {200, R"({"data": {"SessionTicket": 5, "PlayFabId": []}})"},
        {503, R"({"errorCode": 1123, "errorMessage": "Down for repairs"})"},
    };
    // The save is made before the settings point to a failing server, so each round starts from
    // the same healthy progress.
    SkipFirstLaunch("Hoopers");
    Prefs().SetInt("CASH", 500);
    Prefs().SetInt("NUM_WINS", 4);
    Close();
    for (const auto& reply : replies) {
        // The trace is cut to 40 characters because one of the bodies is larger than
        // kMaxBodyBytes.
        SCOPED_TRACE(reply.body.substr(0, 40));
        const LoopbackServer server([&reply](const auto&) { return reply; });
        std::ofstream(options.dataDir / "settings.json")
            << fmt::format(R"({{"backend": {{"url": "{}", "titleId": "AB12"}}}})", server.Address());
        testing::internal::CaptureStderr();
        LaunchToMenu();
        Wait(2);
        Tap("TabTour");
        UntilText("2 PLAYERS");
        EXPECT_EQ(Prefs().GetInt("CASH"), 500);
        EXPECT_EQ(Prefs().GetInt("NUM_WINS"), 4);
        EXPECT_EQ(Prefs().GetString("TEAM_NAME"), "Hoopers");
        Close();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("ERROR LOGGING INTO SERVER"));
    }
}

TEST_F(AccountTest, TheUserIsToldOfAnUnreadableSave) {
    std::filesystem::create_directories(options.SaveFolder());
    // Plain text stands where a database is expected. The launch sets the file aside under a
    // numbered name, and the warning has to show that path so that the user can find it.
    std::ofstream(options.SaveFolder() / "save.db") << "scribbled over";
    Launch();
    UntilScene("FirstLaunchIntro");
    EXPECT_TRUE(IsTextVisible((options.SaveFolder() / "save.db.unreadable-1").string()));
    Tap("SaveWarningButton");
    EXPECT_FALSE(IsTextVisible("SAVE UNREADABLE"));
}

}  // namespace
}  // namespace dunkora
