#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/Pixels.h"
#include "platform/scene/Component.h"
#include "platform/services/GifEncoder.h"

namespace dunkora {

class Camera;

/// Keeps the last seconds of what the camera on its object sees, as a bounded queue of frames, and saves them as an
/// animated GIF through the `GifEncoder`. It renders the camera itself, at the GIF's frame rate and size only, so that
/// the game's own frames pay for a small picture a few times a second. Its object, which must be a root, survives
/// scene loads.
class GifRecorder final : public Component {
public:
    enum class State { Recording, Paused, PreProcessing };

    /// Of a frame, in pixels; the height follows the camera's shape.
    int width = 480;
    int framesPerSecond = 15;
    /// How much is kept.
    float secondsKept = 3;
    /// How often the GIF plays after its first time; 0 is for ever.
    int repeat = 0;
    /// Grows by one for every frame stored. Whoever marks an event sets it; the recorder never resets it.
    int framesSinceGoodLookingEvent = 0;
    Ref<Camera> cam;

    /// On the main thread, once a save has taken the frames.
    std::function<void()> onPreProcessingDone;
    /// On the encoding thread.
    GifListener listener;

    void Record();
    void Pause();
    /// Drops every stored frame.
    void FlushMemory();
    /// Hands the stored frames, in queue order, to the encoder, and empties the queue. Refused, with a warning, while
    /// a save is being prepared or with nothing stored.
    bool Save();

    State GetState() const { return state_; }
    /// Frames stored at most.
    int Capacity() const;
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    /// Oldest first.
    std::vector<std::shared_ptr<const Pixels>> Frames() const { return {frames_.begin(), frames_.end()}; }
    /// Takes the oldest frame out and puts it behind the newest.
    void RotateOldestToBack();
    /// The file that a save now would write.
    std::filesystem::path NextFile() const;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    /// After everything that moves the picture.
    int UpdateOrder() const override { return 1000; }
    void Capture();

    State state_ = State::Recording;
    std::deque<std::shared_ptr<Pixels>> frames_;
    float sinceFrame_ = 0;
    bool preProcessed_ = false;
};

}  // namespace dunkora
