#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace dunkora {

class GifRecorder;

/// What the recorder reports about a save. The encoding thread writes it and the replay view reads it, each frame;
/// it is shared with the thread, so it outlives the scene if it must. A path or an error is written before the flag
/// that announces it, and read after.
class ReplaySaveState {
public:
    void OnProcessingDone() { isSaving_.store(true, std::memory_order_relaxed); }
    /// `fraction` from 0 to 1.
    void OnFileSaveProgress(int id, float fraction);
    void OnFileSaved(int id, const std::string& filepath);
    void OnFileSaveFailed(int id, const std::string& error);

    /// In percent.
    float Progress() const { return progress_.load(std::memory_order_relaxed); }
    void ResetProgress() { progress_.store(0, std::memory_order_relaxed); }
    bool IsSaving() const { return isSaving_.load(std::memory_order_relaxed); }
    bool SavingCompleted() const { return savingCompleted_.load(std::memory_order_acquire); }
    /// Empty until `SavingCompleted`.
    std::string LastFile() const { return SavingCompleted() ? lastFile_ : std::string(); }
    bool SaveFailed() const { return saveFailed_.load(std::memory_order_acquire); }
    /// Empty until `SaveFailed`.
    std::string SaveError() const { return SaveFailed() ? error_ : std::string(); }

private:
    std::atomic<float> progress_{0};
    std::atomic<bool> isSaving_{false};
    std::string lastFile_;
    std::atomic<bool> savingCompleted_{false};
    std::string error_;
    std::atomic<bool> saveFailed_{false};
};

/// On the record camera's object, beside the recorder: it starts recording, hears the recorder's events, and picks the
/// frame on which the GIF opens.
class BasketballReplayRecorder final : public Component {
public:
    /// Found on the object when it starts.
    Ref<GifRecorder> m_Recorder;

    const ReplaySaveState& State() const { return *state_; }

    /// Opens the GIF on the marked event and asks the recorder to save. False if the recorder refuses.
    bool SaveGif();
    /// Rotates the recorder's queue so that it begins `framesFromEnd` frames before its end.
    void SetToThisNumFramesFromEnd(int framesFromEnd);
    /// How far before the end the GIF opens, for the recorder's counter and the frames it holds.
    static int FramesFromEnd(int framesSinceEvent, int stored) {
        return framesSinceEvent > stored ? kFallbackFramesFromEnd : framesSinceEvent;
    }

private:
    /// Used when the mark lies further back than the frames reach.
    static constexpr int kFallbackFramesFromEnd = 10;

    void Awake() override;
    void Start() override;

    std::shared_ptr<ReplaySaveState> state_ = std::make_shared<ReplaySaveState>();
};

}  // namespace dunkora
