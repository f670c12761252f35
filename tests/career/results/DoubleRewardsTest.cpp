/*
 * Checks when the results screen offers to double the winnings for watching a video, how the split
 * test shapes that offer, and what is logged. A test needs a loaded video and a suitable result
 * before the box appears; from then on, time decides which buttons and bubbles are up.
 */
#include "career/results/DoubleRewardsBox.h"
#include "platform/services/BuiltInAds.h"
#include "support/ResultsTest.h"

namespace dunkora {
namespace {

class DoubleRewardsTest : public ResultsTest {
protected:
    /// A won quarter-final, once a video is loaded, up to the moment its claim buttons appear.
    DoubleRewardsBox& Offer(int splitTest) {
        // Stored before the match is finished, so the new results screen finds the value when it
        // sets up its box.
        Store("DOUBLEREWARD_BUBBLE", splitTest);
        // Without a loaded video there is no offer, and the wait for the box below would run out.
        EXPECT_TRUE(RunUntil([] { return Use<Ads>().IsLoaded(AdKind::Rewarded); }, 2));
        GameResults& results = Finish(kWin);
        EXPECT_TRUE(RunUntil([&] { return results.doubleRewardsBox->object().IsActive(); }, 5));
        return *results.doubleRewardsBox;
    }
};

TEST_F(DoubleRewardsTest, TheSplitTestChoosesTheBubbleAndHowLongDecliningWaits) {
    const struct {
        int splitTest;
        int seconds;
        bool plainBubble;
    } cases[] = {{0, 0, false}, {1, 0, true}, {2, 5, false}, {3, 7, false}, {4, 10, false}, {5, 0, false}};
    for (const auto& [splitTest, seconds, plainBubble] : cases) {
        SCOPED_TRACE(splitTest);
        DoubleRewardsBox& box = Offer(splitTest);
        // With no countdown, declining is possible at once; otherwise that button stays hidden and
        // time does the declining.
        EXPECT_EQ(box.dontDoubleButton->IsActive(), seconds == 0);
        EXPECT_FALSE(box.claimButton->IsActive());
        // The bubbles are checked a moment after the buttons, once they have had time to appear.
        Wait(0.2);
        EXPECT_EQ(box.bubble->IsActive(), plainBubble);
        EXPECT_EQ(box.bubbleWithTimer->IsActive(), seconds > 0);
        if (seconds == 0) continue;

        // For a countdown of 5, the offer is checked at 4.2 seconds and again at 5.7, on either
        // side of its end. The plain claim then takes its place.
        Wait(seconds - 1);
        EXPECT_TRUE(box.doubleRewardsButton->IsActive());
        Wait(1.5);
        EXPECT_FALSE(box.doubleRewardsButton->IsActive());
        EXPECT_FALSE(box.bubbleWithTimer->IsActive());
        EXPECT_TRUE(box.claimButton->IsActive());
    }
}

TEST_F(DoubleRewardsTest, TheOfferAndTheVideoItStartsAreLogged) {
    using testing::Contains;
    Offer(1);
    EXPECT_THAT(TakeEvents(), Contains("SHOW_DOUBLE_REWARDS_BOX type:vungle num_wins_milestone:10"));
    Wait(0.2);
    Tap("DoubleRewardsButton");
    EXPECT_THAT(TakeEvents(), Contains("PLAY_VIDEO_AD type:DOUBLEREWARDS num_wins_milestone:10"));
}

TEST_F(DoubleRewardsTest, NoOfferAfterAFinalOrALossOrWithoutAVideo) {
    // Gives the video time to load, so that the first two refusals are down to the final and the
    // loss.
    Wait(1);
    const MatchStats loss{.p1Score = 3, .p2Score = 11};
    EXPECT_FALSE(Finish(kWin, Tournament::kFinal).doubleRewardsBox->object().IsActiveSelf());
    EXPECT_FALSE(Finish(loss).doubleRewardsBox->object().IsActiveSelf());
    // From here a won quarter-final, which would otherwise qualify, is refused only for want of a
    // video. The frame lets the service act on the fault.
    dynamic_cast<BuiltInAds&>(Use<Ads>()).SetFault(BuiltInAds::Fault::FailsToLoad);
    Frame();
    EXPECT_FALSE(Finish(kWin).doubleRewardsBox->object().IsActiveSelf());
}

}  // namespace
}  // namespace dunkora
