/*
 * Tests what ads and videos leave behind in the preferences, the event log and the mixer. The
 * tests call AdMediation or VideoCounters directly and compare the stored values, events and
 * volumes with exact expectations.
 */
#include "ads/model/AdMediation.h"
#include "ads/model/VideoCounters.h"
#include "platform/audio/Mixer.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using AdCountersTest = ModelTest;

TEST_F(AdCountersTest, OfferWallCreditsQueueUp) {
    // The 0 and the -5 leave neither a queue entry nor an event. The 20 and the 50 log two events
    // apiece, and 50 itself already counts as over 50.
    for (const int amount : {0, 20, -5, 50}) AdMediation::RecordEarnedAmount("gold", amount);
    EXPECT_THAT(Prefs().GetIntArray("GOLD_OFFERWALL_REWARDS"), ElementsAre(20, 50));
    EXPECT_THAT(TakeEvents(), ElementsAre("EARNED_OFFERWALL_GOLD", "EARNED_OFFERWALL_GOLD_UNDER_50",
                                          "EARNED_OFFERWALL_GOLD", "EARNED_OFFERWALL_GOLD_OVER_50"));
}

TEST_F(AdCountersTest, SoundComesBackAfterAnAdUnlessSwitchedOff) {
    Mixer& mixer = Use<Mixer>();
    for (const int soundOff : {1, 0}) {
        Store("SOUND_OFF", soundOff);
        // Both rounds start silent and paused: with the sound switched off MakeAudioOn must leave
        // that alone, with it on it must undo both.
        mixer.SetListenerVolume(0);
        mixer.SetListenerPaused(true);
        AdMediation::MakeAudioOn();
        EXPECT_EQ(mixer.ListenerVolume(), soundOff ? 0 : 10);
        EXPECT_EQ(mixer.IsListenerPaused(), soundOff == 1);
    }
}

TEST_F(AdCountersTest, TheGoldVideoSettingChoosesTheAmountAndTheWait) {
    // A row holds the stored setting, the gold it pays and the seconds to the next video. The
    // settings 7 and -1 end up with the same offer as 0.
    const int cases[][3] = {{0, 3, 3555}, {2, 10, 3555}, {4, 5, 14'355}, {7, 3, 3555}, {-1, 3, 3555}};
    // One video is on hand at first; after the first use the count stays at 0, however often
    // UseGoldVid is called again.
    EXPECT_EQ(VideoCounters::GetNumGoldVids(), 1);
    for (const auto [setting, gold, seconds] : cases) {
        Store("GOLD_VID", setting);
        VideoCounters::UseGoldVid();
        EXPECT_EQ(VideoCounters::GetGoldVideoOffer().amount, gold) << setting;
        EXPECT_EQ(VideoCounters::SecondsUntilGoldVidAvailable(), seconds) << setting;
        EXPECT_EQ(VideoCounters::GetNumGoldVids(), 0);
    }
}

TEST_F(AdCountersTest, TheFirstVideoIsReportedTwiceOver) {
    VideoCounters::LogVideoView("FREE_GOLD");
    VideoCounters::LogVideoView("COACH_REWARD");
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(
            StartsWith("FIRST_VIDEO_AD "), StartsWith("VIDEO_AD num_video_ads:1 "),
            "VIDEO_AD num_video_ads:2 sessions:0 reward:COACH_REWARD num_wins_milestone:0 num_vid_milestone:1"));
    // The second event still carried milestone 1, so the milestone goes up after the event has
    // taken its value.
    EXPECT_EQ(VideoCounters::GetNumVidMilestone(), 2);
}

}  // namespace
}  // namespace dunkora
