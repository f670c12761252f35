/*
 * Checks the replay's screen rectangle and save progress by plain calls, then the replay recorder
 * through a fixture with a camera, a GIF recorder and an encoder that writes to a temporary
 * folder. The fixture's constructor provides the services, adds the components and lets frames
 * build up, so its tests start with a full recording. One test rotates the kept frames and
 * compares them by address; the other saves them and polls the save state while the encoder's
 * thread works.
 */
#include <chrono>
#include <thread>

#include "driver/TemporaryFolder.h"
#include "platform/render/Camera.h"
#include "platform/services/GifEncoder.h"
#include "platform/services/GifRecorder.h"
#include "platform/services/SimulatedDevice.h"
#include "presentation/model/ReplayRules.h"
#include "presentation/replay/BasketballReplayRecorder.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

TEST(ReplayRect, TakesTheScreensShapeAndLeavesItsFootForTheButtons) {
    struct Case {
        float width, height;
        bool superWide;
        ReplayRect expected;
    };
    for (const auto& [width, height, superWide, expected] : {
             // The size is a share of the screen, 55 % when super wide and 65 % otherwise, and is
             // centred across: 0.55 * 960 = 528 and (960 - 528) / 2 = 216.
             Case{960, 480, true, {216, 50.4f, 528, 264}},
             Case{800, 480, false, {140, 38.4f, 520, 312}},
             Case{1280, 720, false, {224, 57.6f, 832, 468}},
         }) {
        const ReplayRect rect = ReplayRect::For(width, height, superWide);
        EXPECT_FLOAT_EQ(rect.x, expected.x) << width;
        EXPECT_FLOAT_EQ(rect.y, expected.y) << width;
        EXPECT_FLOAT_EQ(rect.width, expected.width) << width;
        EXPECT_FLOAT_EQ(rect.height, expected.height) << width;
    }
}

TEST(SaveProgressBar, MovesBeforeTheEncoderReportsAndNeverPassesAHundred) {
    SaveProgressBar bar;
    std::vector<int> shown;
    // Repeated calls at zero creep up to 5, and that head start stays on top of the encoder's
    // figure: 40 shows as 45, while 97 + 5 is held at 100.
    for (int update = 0; update < 10; ++update) shown.push_back(bar.Next(0));
    EXPECT_EQ(shown, (std::vector{2, 2, 2, 3, 4, 4, 4, 5, 5, 5}));
    EXPECT_EQ(bar.Next(40), 45);
    EXPECT_EQ(bar.Next(97), 100);
}

/// A record camera with its replay recorder, and the last second at 15 frames a second.
struct ReplayRecorderTest : EngineTest {
    ReplayRecorderTest() {
        Services::Provide<GifEncoder>(std::make_unique<GifEncoder>(folder.Path()));
        Services::Provide<Device>(std::make_unique<SimulatedDevice>(1798538102, false));
        Object& object = Scene::Create("RecordCamera");
        object.Add<Camera>().drawsToScreen = false;
        auto& gif = object.Add<GifRecorder>();
        gif.secondsKept = 1;
        recorder = gif;
        replay = object.Add<BasketballReplayRecorder>();
        // Two seconds overfill the one second that is kept, so 15 frames remain.
        Wait(2);
    }

    // Returns addresses, oldest frame first, so that frames with equal pixels can still be told
    // apart.
    std::vector<const Pixels*> Order() const {
        std::vector<const Pixels*> order;
        for (const auto& frame : recorder->Frames()) order.push_back(frame.get());
        return order;
    }

    TemporaryFolder folder;
    Ref<GifRecorder> recorder;
    Ref<BasketballReplayRecorder> replay;
};

TEST_F(ReplayRecorderTest, TheGifOpensOnTheMarkedEventOrTenFramesBeforeTheEnd) {
    ASSERT_EQ(recorder->FrameCount(), 15);
    const auto recorded = Order();
    EXPECT_EQ(BasketballReplayRecorder::FramesFromEnd(40, 15), 10);
    EXPECT_EQ(BasketballReplayRecorder::FramesFromEnd(13, 15), 13);
    EXPECT_EQ(BasketballReplayRecorder::FramesFromEnd(-1, 15), -1);
    // From the end: where the GIF then opens.
    for (const auto& [framesFromEnd, opening] :
         {std::pair{13, 2}, {10, 5}, {2, 13}, {1, 0}, {0, 0}, {-1, 0}, {15, 0}}) {
        // With 13 frames from the end the GIF opens at 15 - 13 = 2, while 1, 0, -1 and 15 leave
        // the order alone. The loop that ends the body turns the frames back to recorded[0],
        // because the next case counts from there.
        replay->SetToThisNumFramesFromEnd(framesFromEnd);
        const auto order = Order();
        EXPECT_EQ(order.front(), recorded[opening]) << framesFromEnd;
        // Every frame is still there, in its turn.
        EXPECT_EQ(order.back(), recorded[(opening + 14) % 15]) << framesFromEnd;
        while (Order().front() != recorded[0]) recorder->RotateOldestToBack();
    }
}

TEST_F(ReplayRecorderTest, TheSavedPathIsSeenWholeOnceTheFlagIsUp) {
    recorder->framesSinceGoodLookingEvent = 1;
    const std::filesystem::path file = recorder->NextFile();
    ASSERT_TRUE(replay->SaveGif());
    Frame();
    const ReplaySaveState& state = replay->State();
    EXPECT_TRUE(state.IsSaving() || state.SavingCompleted());
    // Read as the replay view does, each frame, while the encoder's thread writes.
    float last = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // No Frame() runs in this loop, so the save has to complete without the main loop. The
    // deadline turns a stalled save into a failed ASSERT instead of a hung run.
    while (!state.SavingCompleted() && std::chrono::steady_clock::now() < deadline) {
        EXPECT_GE(state.Progress(), last);
        last = state.Progress();
        EXPECT_EQ(state.LastFile(), "");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(state.SavingCompleted());
    EXPECT_EQ(state.LastFile(), file.string());
    EXPECT_FLOAT_EQ(state.Progress(), 100);
    EXPECT_FALSE(state.IsSaving());
    EXPECT_TRUE(std::filesystem::exists(state.LastFile()));
}

}  // namespace
}  // namespace dunkora
