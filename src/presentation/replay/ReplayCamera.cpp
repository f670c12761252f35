/*
 * Loops the recorded frames and follows a GIF save from the button to the finished file. `Start`
 * takes the frames from the recorder; `Update` steps the loop and, while `savingGif` is set, polls
 * the shared save state for a finish, a failure or new progress. `SaveGif` sets that flag, and the
 * finish, the failure or `CancelSave` clears it. The save button is hidden when a save begins and
 * comes back only through `ShowNativeShare`.
 */
#include "presentation/replay/ReplayCamera.h"

#include <filesystem>

#include "core/audio/GameSounds.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/TwUtils.h"
#include "core/widgets/ProgressBar.h"
#include "platform/Log.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/services/GifRecorder.h"
#include "platform/ui/Text.h"
#include "presentation/replay/BasketballReplayRecorder.h"

namespace dunkora {
namespace {

constexpr float kFrameSeconds = 0.06f;

struct LastGif {
    std::string path;
};

void PlaySelect() {
    if (GameSounds::instance) GameSounds::instance->Play_select();
}

}  // namespace

// Kept with the launch and not in the view, so the path outlasts this screen. `SaveGifCompleted`
// assigns through the reference.
std::string& ReplayCamera::GifFilePath() {
    return PerLaunch<LastGif>().path;
}

void ReplayCamera::Start() {
    if (Object* record = Scene::Find("RecordCamera")) {
        recorder = record->Get<GifRecorder>();
        bballReplayRecorder = record->Get<BasketballReplayRecorder>();
    }
    // Without a recorder there are no frames, so `Play` picks no picture and `Draw` paints
    // nothing, not even the border.
    if (!recorder) return;
    recordedRenderTextures = recorder->Frames();
    delayBetweenFrames = kFrameSeconds;
    savingGifResult->SetText("");
}

void ReplayCamera::Update() {
    Play();
    if (!savingGif || !bballReplayRecorder) return;
    const ReplaySaveState& state = bballReplayRecorder->State();
    if (state.SavingCompleted()) {
        // `SavingCompleted` stays true once set, and an exception during the finish can leave
        // `savingGif` set too, so this flag keeps the finish from running twice.
        if (!calledSaveGifCompleted) SaveGifCompleted();
    } else if (state.SaveFailed()) {
        SaveGifFailed();
    } else {
        ShowProgress();
    }
}

void ReplayCamera::Play() {
    frameTimer += Time::Delta();
    if (recordedRenderTextures.empty() || frameTimer <= delayBetweenFrames) return;
    // The excess is dropped, so a slow update delays the loop but skips no picture. With updates
    // every 0.025 seconds the timer reads 0.025, 0.05 and 0.075, and the picture changes on every
    // third.
    frameTimer = 0;
    replayTexture = recordedRenderTextures[currentFrame];
    currentFrame = (currentFrame + 1) % static_cast<int>(recordedRenderTextures.size());
}

void ReplayCamera::Draw(Painter& painter, const Bounds& rect) const {
    if (!replayTexture) return;
    // The rectangle is worked out in screen pixels, and this object fills the screen.
    const Vec2 screen = Screen::Size();
    const ReplayRect frame = ReplayRect::For(screen.x, screen.y, TwUtils::IsSuperWideScreenDevice());
    // The frame's `y` counts down from the top while the scene's grows upwards, so it is taken off
    // the upper edge. On a screen 500 pixels high in a `rect` of 10 units, a pixel is 0.02 units
    // and a `y` of 40 lies 0.8 below the top.
    const Vec2 unitsPerPixel = rect.Size() / screen;
    const Vec2 topLeft{rect.min.x + frame.x * unitsPerPixel.x, rect.max.y - frame.y * unitsPerPixel.y};
    const Bounds area{topLeft - Vec2(0, frame.height * unitsPerPixel.y),
                      topLeft + Vec2(frame.width * unitsPerPixel.x, 0)};
    const Vec2 border = replayBorderSize * unitsPerPixel;
    // The border is a larger filled rectangle, painted first so that the picture covers all but
    // its rim.
    painter.FillRounded({area.min - border, area.max + border}, 0, replayBorderColor);
    painter.DrawPixels(replayTexture, area);
}

void ReplayCamera::ShowProgress() {
    // The timer starts at 1, above the interval, so the first poll moves the bar at once. The wait
    // also paces the bonus in `bar_`, which grows with each `Next` and needs eight of them to go
    // from 1 to 5.
    if (savingGifProgTimer < savingGifProgFreq) {
        savingGifProgTimer += Time::Delta();
        return;
    }
    savingGifProgTimer = 0;
    const int shown = bar_.Next(bballReplayRecorder->State().Progress());
    savingGifProgressBar->value = static_cast<float>(shown) / 100;
}

void ReplayCamera::SaveGif() {
    FlurryAnalytics::LogEvent("GIF_SAVE_INITIATED");
    PlaySelect();
    // Once a GIF is finished, later presses show that file and encode nothing.
    if (calledSaveGifCompleted) return ShowNativeShare();

    saveGifButton->SetActive(false);
    savingGifMsgBox->SetActive(true);
    savingGif = true;
    cancelButton->SetActive(true);
    // A save that has started leaves the message box open; `Update` sees to its end.
    if (bballReplayRecorder && bballReplayRecorder->SaveGif()) return;
    Log::Debug("The GIF could not be started");
    savingGifResult->SetText("ERROR: CONTACT SUPPORT FOR HELP");
    HideSaving();
    FlurryAnalytics::LogEvent("GIF_SAVE_ERROR");
}

// Ends only the view's part: clearing `savingGif` stops the polling, and the recorder is not told.
void ReplayCamera::CancelSave() {
    PlaySelect();
    savingGifResult->SetText("CANCELLED Preparing GIF");
    HideSaving();
    savingGif = false;
}

void ReplayCamera::HideSaving() {
    cancelButton->SetActive(false);
    savingGifMsgBox->SetActive(false);
}

void ReplayCamera::SaveGifCompleted() {
    calledSaveGifCompleted = true;
    savingGifProgressBar->value = 1;
    FlurryAnalytics::LogEvent("GIF_ADD_TO_PHOTOS");
    // Stored before `ShowNativeShare`, which reads the path from here and not from the save state.
    GifFilePath() = bballReplayRecorder->State().LastFile();
    Log::Debug("GIF LOCATION: {}", GifFilePath());
    try {
        if (GameSounds::instance) GameSounds::instance->Play_coin_glow();
        savingGifResult->SetText("");
        savingGif = false;
        HideSaving();
        // Comes after the label is cleared, because it writes the file's path there.
        ShowNativeShare();
    } catch (const std::exception& error) {
        Log::Debug("error preparing gif  error: {}", error.what());
        savingGifResult->SetText("ERROR! Contact support for help.");
        HideSaving();
        FlurryAnalytics::LogEvent("GIF_ADD_TO_PHOTOS_ERROR");
    }
}

/// A file that could not be written is no GIF: the screen says so, and the save button stays away.
void ReplayCamera::SaveGifFailed() {
    Log::Warn("The GIF was not saved: {}", bballReplayRecorder->State().SaveError());
    // `SaveFailed` stays true once set, so clearing this keeps the failure from being reported
    // again in each update.
    savingGif = false;
    savingGifResult->SetText("ERROR: CONTACT SUPPORT FOR HELP");
    HideSaving();
    FlurryAnalytics::LogEvent("GIF_SAVE_ERROR");
}

void ReplayCamera::ShowNativeShare() {
    const std::filesystem::path file = GifFilePath();
    Use<Device>().RevealFile(file);
    // The label wraps a long path after one of its slashes.
    savingGifResult->SetText("GIF SAVED TO " + file.string());
    saveGifButton->SetActive(true);
}

}  // namespace dunkora
