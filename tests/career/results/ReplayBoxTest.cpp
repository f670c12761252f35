/*
 * Covers the replay shown between a won match and its results, and the saving of that replay as a
 * GIF. A test records first, then finishes the match, saves or cancels, and continues to the
 * results. Encoding runs beside the frames, so a test waits for the encoder itself before it looks
 * at the message, the events or the folder. A loss skips all of this and discards the recording.
 */
#include "platform/render/Camera.h"
#include "platform/services/GifEncoder.h"
#include "platform/services/GifRecorder.h"
#include "platform/services/SimulatedDevice.h"
#include "platform/ui/Text.h"
#include "presentation/replay/BasketballReplayRecorder.h"
#include "presentation/replay/ReplayCamera.h"
#include "support/ResultsTest.h"

namespace dunkora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

/// The results screen after a match whose last play was recorded.
class ReplayBox : public ResultsTest {
protected:
    // Call it before finishing the match. The camera draws off screen, and three seconds give the
    // recorder some frames to loop and encode.
    void Record() {
        Object& record = Scene::Create("RecordCamera");
        record.Add<Camera>().drawsToScreen = false;
        record.Add<GifRecorder>();
        record.Add<BasketballReplayRecorder>();
        Wait(3);
    }

    ReplayCamera* View() { return Scene::Find<ReplayCamera>("ReplayCamera"); }
    // Valid only while the replay is up, as the view is looked up anew each time and used without
    // a check for null.
    std::string Result() { return View()->savingGifResult->Shown(); }

    /// The encoder works in real time, which a headless frame does not wait for.
    void FinishEncoding() {
        // The frames come after the encoder is done, so that the screen can take up the result.
        Use<GifEncoder>().Finish();
        Frame();
        Frame();
    }

    // Unfinished .part files count too, so a size of one also shows that no partial file was left
    // behind.
    std::vector<std::filesystem::path> Gifs() {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(options.dataDir))
            if (entry.path().extension() == ".gif" || entry.path().extension() == ".part") found.push_back(entry);
        return found;
    }
};

TEST_F(ReplayBox, AWinLoopsTheReplaySavesItOnceAndShowsWhereItIs) {
    Record();
    Finish(kWin);
    UntilText("SAVE GIF", 1);
    Wait(0.5);
    EXPECT_FALSE(View()->recordedRenderTextures.empty());
    EXPECT_NE(View()->replayTexture, nullptr);
    // The results wait behind the replay until the user continues.
    EXPECT_FALSE(IsTextVisible("CLAIM"));

    TakeEvents();
    Tap("SaveGifButton");
    EXPECT_TRUE(IsTextVisible("PREPARING GIF"));
    FinishEncoding();
    // Stops the test if there is no file, since front() on an empty list is undefined.
    ASSERT_EQ(Gifs().size(), 1u);
    const std::filesystem::path file = Gifs().front();
    EXPECT_EQ(file.filename().string().substr(0, 8), "Dunkora_");
    EXPECT_EQ(Result(), "GIF SAVED TO " + file.string());
    EXPECT_FALSE(IsTextVisible("PREPARING GIF"));
    auto& device = dynamic_cast<SimulatedDevice&>(Use<Device>());
    EXPECT_EQ(device.revealedFiles, std::vector{file});
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"GIF_SAVE_INITIATED", "GIF_ADD_TO_PHOTOS"}));

    // Once made, the same file is shown again.
    Tap("SaveGifButton");
    FinishEncoding();
    EXPECT_EQ(Gifs().size(), 1u);
    // One file but two reveals: the second tap did not encode again.
    EXPECT_EQ(device.revealedFiles.size(), 2u);
    EXPECT_THAT(TakeEvents(), Contains("GIF_SAVE_INITIATED"));

    Tap("ContinueReplayButton");
    UntilText("WIN MARGIN", 5);
    // Leaving the replay removes both the recording and its view.
    EXPECT_EQ(Scene::Find("RecordCamera"), nullptr);
    EXPECT_EQ(Scene::Find("ReplayCamera"), nullptr);
}

TEST_F(ReplayBox, AFileThatCannotBeWrittenShowsTheErrorAndIsNotReportedAsSaved) {
    Record();
    Finish(kWin);
    UntilText("SAVE GIF", 1);
    // Folders stand where the next few seconds' files would go.
    const auto next = Scene::Find<GifRecorder>("RecordCamera")->NextFile();
    // File names follow the clock by the second. Folders for this second and the next four block
    // the name even if the save starts a little late.
    const auto now = Use<Device>().UtcSeconds();
    for (int second = 0; second < 5; ++second)
        std::filesystem::create_directory(next.parent_path() / GifEncoder::FileNameAt(now + second));

    TakeEvents();
    Tap("SaveGifButton");
    FinishEncoding();
    EXPECT_EQ(Result(), "ERROR: CONTACT SUPPORT FOR HELP");
    EXPECT_THAT(TakeEvents(), AllOf(Contains("GIF_SAVE_ERROR"), Not(Contains("GIF_ADD_TO_PHOTOS"))));
    EXPECT_FALSE(IsTextVisible("SAVE GIF"));
    EXPECT_FALSE(IsTextVisible("PREPARING GIF"));
    // Whatever is left must be one of the folders made above, so the failed save has left no file
    // of its own.
    for (const auto& path : Gifs()) EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
    EXPECT_TRUE(dynamic_cast<SimulatedDevice&>(Use<Device>()).revealedFiles.empty());
}

TEST_F(ReplayBox, LeavingOrCancellingWhileTheGifIsWrittenIsSafe) {
    Record();
    Finish(kWin);
    UntilText("SAVE GIF", 1);
    Tap("SaveGifButton");
    Tap("CancelButton");
    // The message changes at once, although the encoder may still be at work.
    EXPECT_EQ(Result(), "CANCELLED Preparing GIF");
    EXPECT_FALSE(IsTextVisible("SAVE GIF"));
    // Leaving now takes away the screen that asked for the file before the encoder has been waited
    // for.
    Tap("ContinueReplayButton");
    Frame();
    // The encoder finishes for nobody; the file is whole.
    FinishEncoding();
    // The finished file is kept but not shown to a user who cancelled, and its .gif ending tells
    // it from a partial one.
    EXPECT_TRUE(dynamic_cast<SimulatedDevice&>(Use<Device>()).revealedFiles.empty());
    ASSERT_EQ(Gifs().size(), 1u);
    EXPECT_EQ(Gifs().front().extension(), ".gif");
    UntilText("WIN MARGIN", 5);
}

TEST_F(ReplayBox, ALossGoesStraightToTheResultsAndDropsTheRecording) {
    Record();
    Finish({.p1Score = 4, .p2Score = 11});
    UntilText("CLAIM", 5);
    EXPECT_FALSE(IsTextVisible("SAVE GIF"));
    // Without a replay to show, the recording camera must go as well.
    EXPECT_EQ(Scene::Find("RecordCamera"), nullptr);
}

}  // namespace
}  // namespace dunkora
