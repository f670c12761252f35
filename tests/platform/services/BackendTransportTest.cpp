/*
 * Holds two transports, one embedded and one speaking HTTP to a hosted back-end, to the same
 * behaviour, then tests what is particular to each. The shared tests log in by device, write data
 * and scores, and read them back as accounts and leaderboards, with a clock that the test moves by
 * hand. The embedded tests damage the store between launches. The HTTP tests put a loopback server
 * with canned replies in place of the real one and look at which error, or which surviving fields,
 * come out.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "platform/services/backend/EmbeddedTransport.h"
#include "platform/services/backend/HttpTransport.h"
#include "platform/storage/Database.h"
#include "support/HostedBackend.h"

namespace dunkora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using testing::Throws;

// Friday 15 January 2027, 08:00 UTC. The Monday below is midnight UTC, 230,400 seconds or two days
// and sixteen hours later, which is when a season ends.
constexpr std::int64_t kFriday = 1'800'000'000;
constexpr std::int64_t kNextMonday = 1'800'230'400;
constexpr std::int64_t kWeek = 7 * 24 * 3600;
const std::string kLeague = "EVENT_SCORE_3";

// Matches a callable that throws a BackendError with this code. Another exception type, or no
// exception, fails the match as well.
auto FailsWith(int code) {
    return Throws<BackendError>(Field(&BackendError::code, code));
}

/// What the game expects of any back-end.
class BackendTransportTest : public testing::TestWithParam<std::string> {
protected:
    BackendTransportTest() { Connect(); }

    // Called again in mid-test, it swaps in a transport that remembers nothing, so whatever is
    // found afterwards came from the store. The new embedded transport is built before the old one
    // is destroyed, so for a moment both have the folder open.
    void Connect() {
        if (GetParam() == "Http") {
            backend = std::make_unique<HttpTransport>(hosted.Address() + "/");
        } else {
            backend = std::make_unique<EmbeddedTransport>(data.Path());
        }
    }

    // The time goes two ways: in the context and to the hosted server's clock. Changing `now`
    // alone does not move that server until the next call passes through here. An empty
    // LoginResult gives a context without a ticket.
    CallContext As(const LoginResult& user) {
        hosted.utcSeconds = now;
        return {user.sessionTicket, now};
    }

    LoginResult LogIn(const std::string& device) { return backend->Login(As({}), {"TITLE", device}); }

    // The device name is derived from the player's name, so competing again under the same name
    // logs in to the same account and adds to its record.
    LoginResult Compete(const std::string& name, int score) {
        auto user = LogIn("device of " + name);
        backend->UpdateDisplayName(As(user), name);
        backend->UpdateStatistic(As(user), kLeague, score);
        return user;
    }

    // Asks for a single row around the player, which is the player's own. Without a version it
    // reads the running season.
    Leaderboard Standing(const LoginResult& user, std::optional<int> version = {}) {
        return backend->GetLeaderboardAroundPlayer(As(user), {kLeague, 1, version}, user.accountId);
    }

    TemporaryFolder data;
    // Built from the folder's path, so it has to be declared after `data`; it is then also
    // destroyed before the folder goes.
    HostedBackend hosted{data.Path()};
    std::unique_ptr<BackendTransport> backend;
    std::int64_t now = kFriday;
};

// Runs every TEST_P of the fixture once per transport and puts the transport's name into the
// test's name.
INSTANTIATE_TEST_SUITE_P(Both, BackendTransportTest, testing::Values("Embedded", "Http"),
                         [](const auto& run) { return run.param; });

TEST_P(BackendTransportTest, ADeviceFindsItsOwnAccountAgain) {
    // The number 1 is expected back as the text "1" below, since title data is handed out as
    // strings.
    std::ofstream(data.Path() / "title-data.json") << R"({"ADS_OFF": 1, "VAR_LIST": "A=b"})";
    const auto first = LogIn("device-one");
    EXPECT_TRUE(first.newlyCreated);
    backend->UpdateUserData(As(first), {{"CASH", "5"}, {"NAME", "Zoë \"Z\""}, {"EMPTY", ""}});
    // Writes one key again. CASH becomes 7 while the other keys must survive, so an update merges
    // and does not replace the whole set.
    backend->UpdateUserData(As(first), {{"CASH", "7"}});
    backend->UpdateStatistic(As(first), "NUM_TROPHIES", 4);
    backend->UpdateDisplayName(As(first), "Hoopers");
    EXPECT_EQ(backend->GetTime(As(first)), kFriday);

    Connect();
    // The `false` forbids creating an account, so this login succeeds only if the first one is
    // found, even though the request now names a platform.
    const auto again = backend->Login(As({}), {"TITLE", "device-one", false, DevicePlatform::Apple});
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.accountId, first.accountId);
    EXPECT_EQ(again.payload.displayName, "Hoopers");
    EXPECT_THAT(again.payload.userData, ElementsAre(Pair("CASH", "7"), Pair("EMPTY", ""), Pair("NAME", "Zoë \"Z\"")));
    EXPECT_THAT(again.payload.statistics, ElementsAre(Pair("NUM_TROPHIES", 4)));
    EXPECT_THAT(again.payload.titleData, ElementsAre(Pair("ADS_OFF", "1"), Pair("VAR_LIST", "A=b")));

    const auto other = LogIn("device-two");
    EXPECT_NE(other.accountId, first.accountId);
    EXPECT_THAT(other.payload.userData, IsEmpty());
}

TEST_P(BackendTransportTest, ABoardRanksBestScoresAndTheEarlierOfEqualsFirst) {
    const auto ann = Compete("Ann", 5);
    const auto bob = Compete("Bob", 9);
    const auto cy = Compete("Cy", 20);
    // Ann draws level with Bob at 9 but later than he did, so she ranks below him. Bob's second 9
    // must not count as a newer result, and Cy's 2 must not lower his 20.
    Compete("Ann", 9);
    Compete("Bob", 9);
    Compete("Cy", 2);
    // A score under another statistic; were boards mixed up, Ann would lead this one with 99.
    backend->UpdateStatistic(As(ann), "EVENT_SCORE_4", 99);

    const LeaderboardRow second{1, "Bob", 9, bob.accountId};
    const LeaderboardRow third{2, "Ann", 9, ann.accountId};
    EXPECT_THAT(backend->GetLeaderboard(As(ann), {kLeague, 100}, 0).rows,
                ElementsAre(LeaderboardRow{0, "Cy", 20, cy.accountId}, second, third));
    // The last argument is the position to start from, counted from 0, so one row from position 1
    // is Bob's.
    EXPECT_THAT(backend->GetLeaderboard(As(ann), {kLeague, 1}, 1).rows, ElementsAre(second));
    EXPECT_THAT(Standing(ann).rows, ElementsAre(third));

    const auto idle = LogIn("idle-device");
    // A player without a score still gets a row, with value 0 and position 0, although three
    // others are on the board.
    EXPECT_THAT(Standing(idle).rows, ElementsAre(LeaderboardRow{0, "", 0, idle.accountId}));
}

TEST_P(BackendTransportTest, EachWeekIsANewSeasonAndTheLastOneCanStillBeRead) {
    // The last second of the season. The reset moment itself, one second later, already belongs to
    // the new one.
    now = kNextMonday - 1;
    const auto ann = Compete("Ann", 12);
    backend->UpdateStatistic(As(ann), "NUM_TROPHIES", 4);
    const auto ending = Standing(ann);
    EXPECT_GT(ending.version, 0);
    EXPECT_EQ(ending.nextReset, kNextMonday);

    now = kNextMonday;
    const auto fresh = Standing(ann);
    EXPECT_EQ(fresh.version, ending.version + 1);
    EXPECT_EQ(fresh.nextReset, kNextMonday + kWeek);
    EXPECT_EQ(fresh.rows.at(0).value, 0);
    // The league score of 12 is gone from the login payload after the reset, while a statistic
    // that has no seasons stays.
    EXPECT_THAT(LogIn("device of Ann").payload.statistics, ElementsAre(Pair("NUM_TROPHIES", 4)));

    // 3 is less than last week's 12 and counts all the same, because the best score is kept per
    // season. The old season is then read by its version and must still show 12.
    Compete("Ann", 3);
    EXPECT_EQ(Standing(ann).rows.at(0).value, 3);
    EXPECT_EQ(Standing(ann, ending.version).rows, ending.rows);
    EXPECT_EQ(backend->GetLeaderboard(As(ann), {kLeague, 3, ending.version}, 0).rows, ending.rows);
}

TEST_P(BackendTransportTest, RefusalsCarryTheirCode) {
    const auto ann = Compete("Ann", 1);
    const LoginRequest stranger{"TITLE", "unknown-device", false};
    EXPECT_THAT([&] { backend->Login(As({}), stranger); }, FailsWith(BackendError::kAccountNotFound));
    EXPECT_THAT([&] { backend->UpdateStatistic(As({}), kLeague, 1); }, FailsWith(BackendError::kNotLoggedIn));
    // A season number below zero is refused as a request, not answered with an empty board.
    EXPECT_THAT([&] { Standing(ann, -1); }, FailsWith(BackendError::kInvalidRequest));
}

TEST(EmbeddedTransportTest, ItsOwnStoreIsKeptAndADamagedOrForeignOneSetAside) {
    const TemporaryFolder data;
    const fs::path store = data.Path() / "backend.db";
    const LoginRequest device{"", "some-device"};
    // The transport is a temporary that is gone at the end of the statement, so the store is
    // closed before the next line opens or overwrites it.
    EXPECT_TRUE(EmbeddedTransport(data.Path()).Login({}, device).newlyCreated);
    EXPECT_FALSE(EmbeddedTransport(data.Path()).Login({}, device).newlyCreated);

    std::ofstream(store) << "scribbled over";
    EXPECT_TRUE(EmbeddedTransport(data.Path()).Login({}, device).newlyCreated);
    EXPECT_TRUE(fs::exists(data.Path() / "backend.db.unreadable-1"));

    // The store now opens as a proper database but holds a trigger that aborts every new account.
    // The login below can create one only if this store has been set aside too, and under the next
    // number, so that the first one set aside is kept.
    Database(store).Execute("CREATE TRIGGER refuse BEFORE INSERT ON accounts BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_TRUE(EmbeddedTransport(data.Path()).Login({}, {"", "another-device"}).newlyCreated);
    EXPECT_TRUE(fs::exists(data.Path() / "backend.db.unreadable-2"));
}

// The handler owns its reply and returns a copy for every request, whatever was asked.
LoopbackServer::Handler Always(int status, std::string body) {
    return [reply = LoopbackServer::Reply{status, std::move(body)}](const auto&) { return reply; };
}

TEST(HttpTransportTest, ABadAnswerIsAnErrorAndNeverHalfAResult) {
    // Spaces after a JSON document are allowed, so `usable + padding` is bad for its size alone:
    // it passes the limit by the length of `usable`.
    const std::string padding(HttpClient::kMaxBodyBytes, ' ');
    // Has the fields that all three calls below need, so with status 302 or 500 it is the status
    // that must cause the refusal.
    const std::string usable = R"({"data": {"SessionTicket": "T", "PlayFabId": "A", "Time": "2027-01-15T08:00:00Z",
                                            "Version": 1, "Leaderboard": []}})";
    // The cut at 40 characters falls inside a key. The 200,000 nested brackets are well-formed
    // JSON that would exhaust the stack of a parser recursing without a limit. The reply after
    // `{"data": 7}` has the right shape, but a line break in the ticket, a time that is none and
    // no version.
    const std::vector<LoopbackServer::Reply> replies = {
        {200, ""},
        {200, "<html>Sign in to the hotel network</html>"},
        {200, usable.substr(0, 40)},
        {200, usable + padding},
        {200, R"({"data": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
        {200, R"({"data": 7})"},
        {200, R"({"data": {"SessionTicket": "T\r\nX-Evil: 1", "PlayFabId": "A", "Time": "soon", "Leaderboard": []}})"},
        {302, usable},
        {500, usable},
    };
    for (const auto& [status, body] : replies) {
        SCOPED_TRACE(body.substr(0, 60));
        const LoopbackServer server(Always(status, body));
        HttpTransport http(server.Address());
        const LeaderboardQuery query{kLeague};
        EXPECT_THAT([&] { http.Login({}, {}); }, FailsWith(BackendError::kBadAnswer));
        EXPECT_THAT([&] { http.GetTime({}); }, FailsWith(BackendError::kBadAnswer));
        EXPECT_THAT([&] { http.GetLeaderboardAroundPlayer({}, query, "A"); }, FailsWith(BackendError::kBadAnswer));
    }
}

TEST(HttpTransportTest, FieldsThatMakeNoSenseArePassedOver) {
    // The server ignores the path, so this one body answers both the login and the leaderboard
    // call, and each picks out its own fields.
    const LoopbackServer server(Always(200, R"({"data": {
        "SessionTicket": "T", "PlayFabId": "A", "NewlyCreated": "maybe",
        "InfoResultPayload": {
            "UserVirtualCurrency": {"GP": 3, "XX": 1e99}, "TitleData": "none", "AccountInfo": [],
            "PlayerStatistics": [7, {"Value": 1}, {"StatisticName": "BIG", "Value": 4294967297}],
            "UserData": {"CASH": {"Value": "5"}, "GOLD": {}, "XP": null}},
        "Version": "12", "NextReset": null,
        "Leaderboard": [{"StatValue": 9}, {"Position": 2147483647}, {"Position": 4, "StatValue": 8}, {"Position": 5}]}})"));
    HttpTransport http(server.Address());

    const auto account = http.Login({}, {}).payload;
    EXPECT_THAT(account.virtualCurrency, ElementsAre(Pair("GP", 3)));
    EXPECT_THAT(account.userData, ElementsAre(Pair("CASH", "5")));
    // 4294967297 is 2 to the 32nd plus 1. Cut down to 32 bits it would pass for a score of 1, so a
    // number out of range drops the entry.
    EXPECT_THAT(account.statistics, IsEmpty());
    EXPECT_THAT(account.titleData, IsEmpty());

    const auto board = http.GetLeaderboardAroundPlayer({}, {kLeague}, "A");
    // A number written as text is still accepted here.
    EXPECT_EQ(board.version, 12);
    EXPECT_FALSE(board.nextReset);
    // Of the four rows one has both a position and a value. The others lack one of the two and are
    // dropped, not filled up with zeros.
    EXPECT_THAT(board.rows, ElementsAre(LeaderboardRow{4, "", 8, ""}));
}

TEST(HttpTransportTest, SilenceAndAClosedPortMeanNoConnection) {
    // The handler gives no reply, so the 50 milliseconds run out. The server sits in an optional
    // so that it can be destroyed in mid-test, which closes the port for the second attempt.
    std::optional<LoopbackServer> server([](const auto&) { return std::nullopt; });
    HttpTransport http(server->Address(), std::chrono::milliseconds(50));
    EXPECT_THAT([&] { http.GetTime({}); }, FailsWith(BackendError::kNoConnection));
    server.reset();
    EXPECT_THAT([&] { http.GetTime({}); }, FailsWith(BackendError::kNoConnection));
}

TEST(HttpTransportTest, TheTicketIsNeitherLoggedNorSentInTheClear) {
    const CallContext call{"SECRET"};
    // The server repeats the ticket in its error message. The message reaches the caller with six
    // stars for its six letters, and the rest unchanged.
    const LoopbackServer server(Always(429, R"({"errorCode": 1199, "errorMessage": "Slow down, SECRET"})"));
    EXPECT_THAT([&] { HttpTransport(server.Address()).GetTime(call); },
                testing::ThrowsMessage<BackendError>(testing::StrEq("Slow down, ******")));

    // Plain HTTP was accepted for the loopback server above but is refused for another host. In
    // the second address the loopback part stands before the @, so it is user information and not
    // the host. The rest use schemes other than HTTP. The code expected is that of an invalid
    // request, not of a failed connection.
    for (const char* address : {"http://backend.example", "http://127.0.0.1@backend.example", "file:///etc",
                                "file://localhost/etc/passwd", "dict://127.0.0.1:1/"}) {
        EXPECT_THAT([&] { HttpTransport(address).GetTime(call); }, FailsWith(BackendError::kInvalidRequest)) << address;
    }
}

}  // namespace
}  // namespace dunkora
