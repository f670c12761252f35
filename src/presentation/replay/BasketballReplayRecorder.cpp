/*
 * Starts the recording, turns the stored frames so that the GIF opens near the marked event, and
 * passes the encoder's reports to `ReplaySaveState`. The view hears nothing from the encoder
 * directly: it polls that state, which the handlers set in `Start` fill.
 */
#include "presentation/replay/BasketballReplayRecorder.h"

#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/services/GifRecorder.h"

namespace dunkora {

void ReplaySaveState::OnFileSaveProgress(int /*id*/, float fraction) {
    progress_.store(fraction * 100, std::memory_order_relaxed);
}

void ReplaySaveState::OnFileSaved(int /*id*/, const std::string& filepath) {
    lastFile_ = filepath;
    isSaving_.store(false, std::memory_order_relaxed);
    // The release pairs with the acquire in `SavingCompleted`: whoever sees the flag also sees the
    // path stored above.
    savingCompleted_.store(true, std::memory_order_release);
}

void ReplaySaveState::OnFileSaveFailed(int /*id*/, const std::string& error) {
    error_ = error;
    isSaving_.store(false, std::memory_order_relaxed);
    saveFailed_.store(true, std::memory_order_release);
}

void BasketballReplayRecorder::Awake() {
    m_Recorder = object().Get<GifRecorder>();
}

void BasketballReplayRecorder::Start() {
    m_Recorder->Record();
    // The handlers hold the state, not this component: the encoder may finish after the scene is gone.
    m_Recorder->onPreProcessingDone = [state = state_] { state->OnProcessingDone(); };
    m_Recorder->listener = {
        [state = state_](int id, float fraction) { state->OnFileSaveProgress(id, fraction); },
        [state = state_](int id, const std::string& file) { state->OnFileSaved(id, file); },
        [state = state_](int id, const std::string& error) { state->OnFileSaveFailed(id, error); },
    };
}

bool BasketballReplayRecorder::SaveGif() {
    GifRecorder& recorder = *m_Recorder;
    // A failure here costs only the choice of the opening frame, so the save goes on with the
    // queue as it stands.
    try {
        SetToThisNumFramesFromEnd(FramesFromEnd(recorder.framesSinceGoodLookingEvent, recorder.FrameCount()));
    } catch (const std::exception& error) {
        Log::Debug("Error trying to set to specific frame, continue trying to save gif anyway error: {}", error.what());
    }
    if (!recorder.Save()) return false;
    state_->ResetProgress();
    return true;
}

void BasketballReplayRecorder::SetToThisNumFramesFromEnd(int framesFromEnd) {
    GifRecorder& recorder = *m_Recorder;
    // With 50 frames and `framesFromEnd` 20, thirty turns move frames 0 to 29 behind the others,
    // and the GIF opens on frame 30. No frame is dropped. The queue stays as it is for 1 or less,
    // or when it holds no more than was asked for.
    const int turns = recorder.FrameCount() - framesFromEnd;
    if (framesFromEnd <= 1 || turns < 1) return;
    for (int turn = 0; turn < turns; ++turn) recorder.RotateOldestToBack();
}

}  // namespace dunkora
