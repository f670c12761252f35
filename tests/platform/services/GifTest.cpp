/*
 * Writes movies as GIF files and reads them back with giflib, then drives the recorder that
 * collects such movies from a running scene. The encoder tests draw their own pictures, encode
 * them directly or on the encoder's thread, and compare the decoded frames, the file's mode and
 * any part files left behind. The recorder tests let simulated time pass, look at the ring of kept
 * pictures, and hand it to the encoder through a save. Threaded results go into atomics that are
 * read after the encoder has finished or been destroyed.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include <gif_lib.h>

#include "driver/TemporaryFolder.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/GifEncoder.h"
#include "platform/services/GifRecorder.h"
#include "platform/services/SimulatedDevice.h"
#include "support/EngineTest.h"
#include "support/Shortages.h"

namespace dunkora {
namespace {

constexpr int kWidth = 480, kHeight = 270;

/// A sky-to-grass gradient, which shows banding at once, with a red square that walks to the right.
std::shared_ptr<const Pixels> Picture(int step) {
    auto pixels = std::make_shared<Pixels>(Pixels{kWidth, kHeight, std::vector<std::uint8_t>(4 * kWidth * kHeight)});
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &pixels->rgba[4 * (y * kWidth + x)];
            // The square is 60 pixels wide and moves 12 per step: at step 19 it covers x from 248
            // to 307. From step 39 it starts at 488, beyond the right edge, so long movies end in
            // plain gradient.
            const bool square = x >= 20 + 12 * step && x < 80 + 12 * step && y >= 100 && y < 160;
            // With y at most 269 the channels stay within 40 to 129, 90 to 224 and 86 to 220, so
            // the narrowing casts lose nothing.
            p[0] = square ? 230 : static_cast<std::uint8_t>(40 + y / 3);
            p[1] = square ? 30 : static_cast<std::uint8_t>(90 + y / 2);
            p[2] = square ? 40 : static_cast<std::uint8_t>(220 - y / 2);
            p[3] = 255;
        }
    return pixels;
}

GifMovie Movie(int frames) {
    GifMovie movie;
    for (int i = 0; i < frames; ++i) movie.frames.push_back(Picture(i));
    return movie;
}

struct Decoded {
    int width = 0, height = 0;
    bool loopsForever = false;
    /// Each frame as the viewer shows it, laid over the ones before.
    std::vector<Pixels> frames;
};

// Plays the movie on one canvas: each image overwrites its own rectangle and the whole canvas is
// then copied as that frame. Images smaller than the screen therefore keep what was under them.
// Transparency and disposal settings are not read. A file that does not open is reported and gives
// a result without frames.
Decoded Decode(const std::filesystem::path& file) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
    EXPECT_NE(gif, nullptr) << GifErrorString(error);
    if (!gif) return {};
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    Decoded decoded{gif->SWidth, gif->SHeight};
    // The loop count sits in the block after the application's name, which is why the search stops
    // one short of the end. Its bytes 1 and 2 are the low and high half of the count, and 0 means
    // forever.
    const auto findLoop = [&](const ExtensionBlock* blocks, int count) {
        for (int i = 0; i + 1 < count; ++i)
            if (blocks[i].Function == APPLICATION_EXT_FUNC_CODE && blocks[i].ByteCount == 11 &&
                std::memcmp(blocks[i].Bytes, "NETSCAPE2.0", 11) == 0 && blocks[i + 1].ByteCount >= 3)
                decoded.loopsForever = blocks[i + 1].Bytes[1] == 0 && blocks[i + 1].Bytes[2] == 0;
    };
    findLoop(gif->ExtensionBlocks, gif->ExtensionBlockCount);
    Pixels shown{gif->SWidth, gif->SHeight, std::vector<std::uint8_t>(4u * gif->SWidth * gif->SHeight, 255)};
    for (int n = 0; n < gif->ImageCount; ++n) {
        const SavedImage& image = gif->SavedImages[n];
        // giflib hangs extensions on the image that follows them and keeps those after the last
        // image on the file, so both places are searched.
        findLoop(image.ExtensionBlocks, image.ExtensionBlockCount);
        // An image's own palette takes precedence over the one shared by the file.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        for (int y = 0; y < image.ImageDesc.Height; ++y)
            for (int x = 0; x < image.ImageDesc.Width; ++x) {
                const GifColorType colour = map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
                std::uint8_t* p = &shown.rgba[4 * ((image.ImageDesc.Top + y) * gif->SWidth + image.ImageDesc.Left + x)];
                p[0] = colour.Red, p[1] = colour.Green, p[2] = colour.Blue;
            }
        decoded.frames.push_back(shown);
    }
    DGifCloseFile(gif, &error);
    return decoded;
}

// Average difference per colour channel, in levels from 0 to 255, with alpha left out. Both
// pictures must have the same size, since `b` is indexed by the length of `a`. The bytes are
// widened to int before the subtraction, so a negative difference does not wrap.
double MeanError(const Pixels& a, const Pixels& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c) sum += std::abs(a.rgba[i + c] - b.rgba[i + c]);
    return sum / (3.0 * a.width * a.height);
}

// Looks at the folder's direct entries only. For a name such as ".walk.gif.part" the extension is
// ".part".
bool HasLeftovers(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".part") return true;
    return false;
}

TEST(GifEncoder, WritesALoopingGifThatAnotherDecoderReadsBackClosely) {
    TemporaryFolder folder;
    const OpenUmask open;
    const GifMovie movie = Movie(20);
    std::vector<float> progress;
    // The static Write encodes within the call, so the progress list can be read right after it
    // without a lock.
    GifEncoder::Write(movie, folder.Path() / "walk.gif", [&](float fraction) { progress.push_back(fraction); });

    const Decoded decoded = Decode(folder.Path() / "walk.gif");
    EXPECT_EQ(decoded.width, kWidth);
    EXPECT_EQ(decoded.height, kHeight);
    EXPECT_TRUE(decoded.loopsForever);
    // Has to be an ASSERT: the loop below indexes up to frame 19 and would run past a shorter
    // list.
    ASSERT_EQ(decoded.frames.size(), movie.frames.size());
    // A palette of 256 colours, refined, stays within a few levels of the gradient.
    for (std::size_t n : {0u, 10u, 19u}) EXPECT_LT(MeanError(decoded.frames[n], *movie.frames[n]), 2.5) << n;
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_FLOAT_EQ(progress.back(), 1);
    EXPECT_FALSE(HasLeftovers(folder.Path()));
    // It is the part file renamed, so this is the mode that was made with too.
    EXPECT_EQ(std::filesystem::status(folder.Path() / "walk.gif").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(GifEncoder, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothing) {
    TemporaryFolder folder;
    const std::filesystem::path blocker = folder.Path() / "taken";
    std::filesystem::create_directory(blocker);
    // A folder that is really a file, and a name that a folder already holds.
    std::ofstream(folder.Path() / "file") << "x";
    for (const auto& file : {folder.Path() / "file" / "a.gif", blocker}) {
        EXPECT_THROW(GifEncoder::Write(Movie(3), file, [](float) {}), std::runtime_error) << file;
        EXPECT_FALSE(HasLeftovers(folder.Path()));
    }
    // Failing to put the file in place must not have removed the folder that holds the name.
    EXPECT_TRUE(std::filesystem::is_directory(blocker));

    GifEncoder encoder(folder.Path());
    std::atomic<bool> saved = false, failed = false;
    // The same failure through the queued path, where no exception can reach the caller, so it has
    // to come as the `failed` callback. Finish waits for the outcome before the flags are read.
    encoder.Encode(
        Movie(3), blocker,
        {{}, [&](int, const std::string&) { saved = true; }, [&](int, const std::string&) { failed = true; }});
    encoder.Finish();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(saved);
}

TEST(GifEncoder, ClosingTheLaunchStopsAnEncodingAndLeavesNoHalfFile) {
    TemporaryFolder folder;
    // Declared outside the block so that it outlives the encoder whose callback counts in it.
    std::atomic<int> calls = 0;
    {
        GifEncoder encoder(folder.Path());
        // Ninety frames make it likely that the encoder is still busy when the block ends at once.
        encoder.Encode(Movie(90), folder.Path() / "long.gif", {[&](int, float) { ++calls; }, {}, {}});
    }
    // The encoder's thread is over: nothing is called any more, and the file is whole or absent.
    const int after = calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls, after);
    // Which of the two happens depends on timing, so both are accepted, but a file under the final
    // name must have all its frames.
    if (std::filesystem::exists(folder.Path() / "long.gif")) {
        EXPECT_EQ(Decode(folder.Path() / "long.gif").frames.size(), 90u);
    }
    EXPECT_FALSE(HasLeftovers(folder.Path()));
}

TEST(GifEncoder, NamesAFileByTheLocalTime) {
    const char* zone = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned. Afterwards `zone` only
    // tells whether the variable was set at all.
    const std::string saved = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(GifEncoder::FileNameAt(0), "Dunkora_1970_01_01_000000.gif");
    EXPECT_EQ(GifEncoder::FileNameAt(1798538102), "Dunkora_2026_12_29_095502.gif");
    // POSIX zones count the other way round: -5:30 lies east of UTC, so 09:55:02 becomes 15:25:02.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    EXPECT_EQ(GifEncoder::FileNameAt(1798538102), "Dunkora_2026_12_29_152502.gif");
    // The environment belongs to the whole test process, so a variable that was not set is removed
    // again, not left empty.
    zone ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
}

struct GifRecorderTest : EngineTest {
    GifRecorderTest() {
        engine.Resize(320, 180);
        Services::Provide<GifEncoder>(std::make_unique<GifEncoder>(folder.Path()));
        Services::Provide<Device>(std::make_unique<SimulatedDevice>(1798538102, false));
        Object& object = Scene::Create("RecordCamera");
        object.Add<Camera>().drawsToScreen = false;
        recorder = object.Add<GifRecorder>();
        // 15 pictures a second for one second gives the capacity of 15 that the tests count on.
        recorder->framesPerSecond = 15;
        recorder->secondsKept = 1;
        square.Add<SpriteRenderer>(Sprite::FromSvg(
            "square", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#ff0000"/></svg>)"));
    }

    TemporaryFolder folder;
    Ref<GifRecorder> recorder;
    // Member initialisers run after the base class has set up the engine and before the
    // constructor's body, which already adds a renderer to this object.
    Object& square = Scene::Create("Square");
};

TEST_F(GifRecorderTest, KeepsTheLastSecondAtItsOwnRateAndReusesTheOldestPicture) {
    Wait(2);
    EXPECT_EQ(recorder->Capacity(), 15);
    EXPECT_EQ(recorder->FrameCount(), 15);
    // Two seconds at 15 frames a second, whatever the screen's rate.
    EXPECT_NEAR(recorder->framesSinceGoodLookingEvent, 30, 1);
    // The screen was resized to 320 by 180, so the picture's size is the recorder's own.
    EXPECT_EQ(recorder->Frames().front()->width, 480);
    EXPECT_EQ(recorder->Frames().front()->height, 270);

    // Plain addresses, kept for comparison and never followed, since the recorder may drop or
    // redraw the pictures behind them.
    std::vector<const Pixels*> before;
    for (const auto& frame : recorder->Frames()) before.push_back(frame.get());
    // 0.2 seconds are three pictures at this rate. The three oldest buffers, before[0] to
    // before[2], are drawn anew, so the newest picture sits in before[2].
    Wait(0.2);
    // The pictures that left the front came back at the end.
    EXPECT_EQ(recorder->Frames().back().get(), before[2]);

    recorder->Pause();
    const int counted = recorder->framesSinceGoodLookingEvent;
    Wait(0.5);
    EXPECT_EQ(recorder->framesSinceGoodLookingEvent, counted);
    // Flushing gives up the pictures but leaves the counter, which a pause had already stopped.
    recorder->FlushMemory();
    EXPECT_EQ(recorder->FrameCount(), 0);
    EXPECT_EQ(recorder->framesSinceGoodLookingEvent, counted);
}

TEST_F(GifRecorderTest, SavingTakesTheFramesOutAndWritesThemOnce) {
    std::atomic<bool> saved = false;
    bool prepared = false;
    recorder->onPreProcessingDone = [&] { prepared = true; };
    recorder->listener.onSaved = [&](int, const std::string&) { saved = true; };
    Wait(1);
    // Asked for before the save, because the movie is looked up under this name at the end.
    const std::filesystem::path file = recorder->NextFile();
    EXPECT_EQ(file.filename().string().substr(0, 8), "Dunkora_");

    ASSERT_TRUE(recorder->Save());
    EXPECT_EQ(recorder->GetState(), GifRecorder::State::PreProcessing);
    // The pictures have moved out of the recorder at once, so what is encoded no longer depends on
    // its ring.
    EXPECT_EQ(recorder->FrameCount(), 0);
    // One save at a time; and recording cannot restart under it.
    EXPECT_FALSE(recorder->Save());
    recorder->Record();
    EXPECT_EQ(recorder->GetState(), GifRecorder::State::PreProcessing);
    Frame();
    EXPECT_TRUE(prepared);
    EXPECT_EQ(recorder->GetState(), GifRecorder::State::Paused);
    // The state no longer stands in the way here, but nothing was recorded since the last save, so
    // there is nothing to write.
    EXPECT_FALSE(recorder->Save());

    // Waits for the encoder, after which both the callback and the complete file can be relied on.
    Use<GifEncoder>().Finish();
    EXPECT_TRUE(saved);
    EXPECT_EQ(Decode(file).frames.size(), 15u);
}

}  // namespace
}  // namespace dunkora
