/*
 * Tests the gap between interstitials and the sound around them, using the built-in ad provider,
 * and then the connection probe against a local server. The ad tests wait for a loaded ad before
 * they ask the manager for it, so that a refusal tells something about the manager's own rules.
 */
#include <atomic>

#include "ads/manager/AdsManager.h"
#include "platform/audio/Mixer.h"
#include "platform/services/BuiltInAds.h"
#include "platform/services/ConnectionProbe.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

class AdsManagerTest : public ModelTest {
protected:
    AdsManager& Manager() { return *AdsManager::instance; }
    // Casting to a reference throws if another provider is in use, so a wrong set-up fails here at
    // once.
    const BuiltInAds& Provider() { return dynamic_cast<BuiltInAds&>(Use<Ads>()); }

    // Asking the manager would start a new load each time.
    void UntilInterstitialLoaded() {
        ASSERT_TRUE(RunUntil([&] { return Provider().IsLoaded(AdKind::Interstitial); }, 2));
    }

    /// Shows one and lets its countdown run out.
    void WatchInterstitial() {
        UntilInterstitialLoaded();
        ASSERT_TRUE(Manager().ShowInterstitialAds());
        ASSERT_TRUE(Provider().OnScreen());
        ASSERT_TRUE(RunUntil([&] { return !Provider().OnScreen(); }, 5));
        Frame();
    }
};

TEST_F(AdsManagerTest, AnInterstitialFollowsTheLastOneOnlyAfterItsGap) {
    WatchInterstitial();
    // The next ad is loaded before the wait, so the refusal below comes from the gap and not from
    // a missing ad.
    UntilInterstitialLoaded();
    // Stops two seconds short of the gap; the 2.5 seconds further down carry it half a second
    // past.
    Wait(AdsManager::minTimeToShowInterAfterInter - 2);
    EXPECT_FALSE(Manager().ShowInterstitialAds());
    EXPECT_FALSE(Provider().OnScreen());

    Wait(2.5);
    EXPECT_TRUE(Manager().ShowInterstitialAds());
    EXPECT_TRUE(Provider().OnScreen());
}

TEST_F(AdsManagerTest, TheSoundIsHalvedUnderAnInterstitialAndComesBackAsItWas) {
    Mixer& mixer = Use<Mixer>();
    // Eight and not 10, the volume that AdMediation::MakeAudioOn sets, so that its return shows
    // the earlier volume was kept.
    mixer.SetListenerVolume(8);
    UntilInterstitialLoaded();
    ASSERT_TRUE(Manager().ShowInterstitialAds());
    ASSERT_TRUE(RunUntil([&] { return mixer.ListenerVolume() == 4; }, 1));
    ASSERT_TRUE(RunUntil([&] { return !Provider().OnScreen(); }, 5));
    Wait(0.5);
    EXPECT_EQ(mixer.ListenerVolume(), 8);
    EXPECT_FALSE(mixer.IsListenerPaused());
}

TEST(ConnectionProbeTest, WithoutAnAddressNothingIsFetchedAndTheCheckEndsAtOnce) {
    std::atomic<int> fetches = 0;
    LoopbackServer server([&](const LoopbackServer::Request&) {
        ++fetches;
        return LoopbackServer::Reply{200, "ok"};
    });
    for (const bool withAddress : {false, true}) {
        SCOPED_TRACE(withAddress);
        ConnectionProbe probe(withAddress ? server.Address() + "/probe" : "", Delivery::NextFrame);
        bool done = false;
        probe.Check([&] { done = true; });
        // Without an address the answer comes within Check itself; with one it is held back until
        // BeginFrame.
        EXPECT_EQ(done, !withAddress);
        probe.BeginFrame();
        EXPECT_TRUE(done);
        // The counter runs on through both rounds, so the round without an address has to come
        // first to find 0.
        EXPECT_EQ(fetches, withAddress ? 1 : 0);
    }
}

}  // namespace
}  // namespace dunkora
