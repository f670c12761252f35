/*
 * Runs the back-end client against an embedded transport on a temporary folder, and checks the
 * identity functions that turn a profile into a device id and a salted hash. Calls are posted,
 * their work is done elsewhere, and their callbacks run when a frame begins or the queue is told
 * to deliver. The fixture records callbacks as words in one event list, so a test can compare both
 * what arrived and in which order. A later transport on the same folder shows what really reached
 * the store.
 */
#include <fstream>
#include <future>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "platform/services/Backend.h"
#include "platform/services/Identity.h"
#include "platform/services/backend/EmbeddedTransport.h"
#include "support/Shortages.h"

namespace dunkora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class BackendTest : public testing::Test {
protected:
    // The clock stands still at 1000. A second connection in the same test would open the same
    // folder and so find the same accounts.
    Backend Connect() {
        return {std::make_unique<EmbeddedTransport>(data.Path()), [] { return 1000; }, Delivery::NextFrame};
    }

    // The returned callback takes arguments of any number and type, so it fits success and error
    // handlers alike. It keeps its own copy of the word but points at the fixture, which must
    // outlive it.
    auto Note(std::string what) {
        return [this, what](const auto&...) { events.push_back(what); };
    }

    TemporaryFolder data;
    std::vector<std::string> events;
    const LoginRequest login{"", "some-device"};
};

TEST_F(BackendTest, AnswersAndErrorsComeInOrderInTheNextFrame) {
    Backend backend = Connect();
    const auto onLogin = [&](const LoginResult&) {
        events.emplace_back("login");
        backend.GetTime(Note("time"), Note("unexpected"));
    };
    backend.Login(login, onLogin, Note("unexpected"));
    // This is asked while the login is still unanswered, so there is no session yet. The refusal
    // must also wait for the next frame instead of calling back from inside this call.
    backend.UpdateDisplayName("Too soon", Note("unexpected"), Note("refused"));
    EXPECT_FALSE(backend.IsLoggedIn());
    EXPECT_THAT(events, IsEmpty());

    backend.BeginFrame();
    EXPECT_TRUE(backend.IsLoggedIn());
    // "time" is missing because it was asked for from inside the login callback, during this very
    // delivery. Its answer belongs to the following frame.
    EXPECT_THAT(events, ElementsAre("login", "refused"));
    backend.BeginFrame();
    EXPECT_THAT(events, ElementsAre("login", "refused", "time"));
}

TEST_F(BackendTest, WritesOfTheLastFrameStillArrive) {
    {
        Backend backend = Connect();
        backend.Login(login, Note("login"), Note("unexpected"));
        backend.BeginFrame();
        // No frame begins after these fifty writes, so their callbacks never run. The closing
        // brace destroys the back-end, which must still carry out what is queued.
        for (int cash = 1; cash <= 50; ++cash) {
            backend.UpdateUserData({{"CASH", std::to_string(cash)}}, Note("unexpected"), Note("unexpected"));
        }
    }
    EXPECT_THAT(events, ElementsAre("login"));
    // A new transport reads the store directly. The value 50 shows that the last write arrived and
    // that none of the earlier ones overtook it.
    EXPECT_THAT(EmbeddedTransport(data.Path()).Login({}, login).payload.userData, ElementsAre(Pair("CASH", "50")));
}

TEST_F(BackendTest, ARealFrameDoesNotWaitForSlowWork) {
    std::promise<void> release;
    CallQueue calls(Delivery::WhenReady);
    // A shared future can be copied, and so can the lambda that holds it. The work blocks until
    // the promise is set further down, so a Deliver that waited for it would hang here.
    calls.Post([released = release.get_future().share()] { released.wait(); }, Note("done"));
    calls.Deliver();
    EXPECT_THAT(events, IsEmpty());

    release.set_value();
    // Being idle means that the work is over, not that its callback has run; that takes the second
    // Deliver. The minute merely bounds a hang.
    ASSERT_TRUE(calls.WaitUntilIdle(std::chrono::minutes(1)));
    calls.Deliver();
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST(IdentityTest, TheDeviceIdIsStableForAProfileAndDiffersBetweenProfiles) {
    const TemporaryFolder data;
    EXPECT_EQ(Identity::Of(data.Path(), "ann").deviceId, Identity::Of(data.Path(), "ann").deviceId);
    EXPECT_NE(Identity::Of(data.Path(), "ann").deviceId, Identity::Of(data.Path(), "bob").deviceId);
}

// Every player's account is found again by this hash, so it must not change by a bit.
TEST(IdentityTest, TheSaltedHashIsHmacSha256) {
    const std::string longKey(131, '\xaa');
    // The 131-byte key is longer than a SHA-256 block of 64 bytes, so HMAC has to hash it first.
    // The 56-byte text is a padding edge: with one marker byte and eight length bytes it needs 65,
    // one more than a block holds.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Jefe", "what do ya want for nothing?", "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60E431591EE0B67F0D8A26AACBF5B77F8E0BC6213728C5140546040F0EE37F54"},
        {"dunkora/account", "0123456789ABCDEF0123456789ABCDEF",
         "7E6DDAD6A6B738FD732D28B2F9CB1CEC12C037C3B04BEEC8AB6B8375919DAE8E"},
        {"", std::string(56, 'x'), "C5D1F92F84CFC270242E57F5EB58B7926B6F13A6A9DF97113AE679829E3D6602"},
    };
    for (const auto& [salt, text, hash] : cases) EXPECT_EQ(SaltedHash(salt, text), hash) << text;
}

TEST(IdentityTest, AMachineWithoutAnIdIsGivenOneThatOnlyItsOwnerCanRead) {
    namespace fs = std::filesystem;
    const OpenUmask open;
    const TemporaryFolder data;
    const fs::path file = data.Path() / "machine-id";
    // The listed source does not exist, so an id is made up and stored. The next call gets no
    // sources at all and must read the same id back from the file.
    const std::string id = MachineId(data.Path(), {data.Path() / "missing"});
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(MachineId(data.Path(), {}), id);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // One that holds no id is replaced, and where it was a link, what that led to is left as it was.
    const fs::path outside = data.Path() / "outside";
    std::ofstream(outside) << "not an id";
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::remove(file);
    fs::create_symlink(outside, file);
    const std::string fresh = MachineId(data.Path(), {});
    EXPECT_NE(fresh, id);
    EXPECT_EQ(MachineId(data.Path(), {}), fresh);
    EXPECT_FALSE(fs::is_symlink(file));
    std::string kept;
    std::getline(std::ifstream(outside), kept);
    EXPECT_EQ(kept, "not an id");
    // The mode still lets others read, so neither the new id nor its tighter permissions went
    // through the link.
    EXPECT_EQ(fs::status(outside).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

}  // namespace
}  // namespace dunkora
