#include "platform/services/GifRecorder.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"

namespace dunkora {

namespace {

/// The recorder of the latest match. It outlives its scene, so one that nobody took on would otherwise stay, with all
/// its frames, through every later match.
Ref<GifRecorder>& Newest() {
    static Ref<GifRecorder> newest;
    return newest;
}

}  // namespace

void GifRecorder::Awake() {
    if (!cam) cam = object().Get<Camera>();
    object().KeepAcrossScenes();
    if (GifRecorder* older = Newest().Get(); older && older != this) older->object().Destroy();
    Newest() = *this;
}

void GifRecorder::Record() {
    if (state_ == State::PreProcessing) return;
    state_ = State::Recording;
}

void GifRecorder::Pause() {
    if (state_ == State::Recording) state_ = State::Paused;
}

void GifRecorder::FlushMemory() {
    if (state_ == State::PreProcessing) return;
    frames_.clear();
}

int GifRecorder::Capacity() const {
    return static_cast<int>(std::lround(framesPerSecond * secondsKept));
}

void GifRecorder::RotateOldestToBack() {
    if (frames_.empty()) return;
    frames_.push_back(std::move(frames_.front()));
    frames_.pop_front();
}

std::filesystem::path GifRecorder::NextFile() const {
    return Use<GifEncoder>().Folder() / GifEncoder::FileNameAt(Use<Device>().UtcSeconds());
}

bool GifRecorder::Save() {
    if (state_ == State::PreProcessing) {
        Log::Warn("A GIF is being prepared already; this save is refused");
        return false;
    }
    if (frames_.empty()) {
        Log::Warn("There are no frames to save as a GIF");
        return false;
    }
    GifMovie movie{{frames_.begin(), frames_.end()}, static_cast<int>(std::lround(100.0 / framesPerSecond)), repeat};
    frames_.clear();
    state_ = State::PreProcessing;
    Use<GifEncoder>().Encode(std::move(movie), NextFile(), listener);
    return true;
}

void GifRecorder::Update() {
    if (state_ != State::PreProcessing) return;
    // The frames were in memory already, so a save is ready to encode from the frame after it was asked for.
    state_ = State::Paused;
    if (onPreProcessingDone) onPreProcessingDone();
}

void GifRecorder::LateUpdate() {
    if (state_ != State::Recording || !cam || framesPerSecond <= 0) return;
    const float period = 1.f / static_cast<float>(framesPerSecond);
    sinceFrame_ += Time::UnscaledDelta();
    if (sinceFrame_ < period) return;
    // A long frame does not make up for the frames it missed.
    sinceFrame_ = std::fmod(sinceFrame_, period);
    Capture();
}

void GifRecorder::Capture() {
    const Bounds rect = cam->PixelRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || Capacity() <= 0) return;
    const int height = 2 * static_cast<int>(std::lround(width * rect.Size().y / rect.Size().x / 2));
    // The window changed shape: frames of another size cannot go in the same GIF.
    if (!frames_.empty() && (frames_.back()->width != width || frames_.back()->height != height)) frames_.clear();

    std::shared_ptr<Pixels> frame;
    if (static_cast<int>(frames_.size()) >= Capacity()) {
        frame = std::move(frames_.front());
        frames_.pop_front();
        // Somebody still shows or encodes that picture: it stays theirs.
        if (frame.use_count() > 1) frame = nullptr;
    }
    if (!frame) frame = std::make_shared<Pixels>();
    cam->CaptureInto(*frame, width, height);
    frames_.push_back(std::move(frame));
    ++framesSinceGoodLookingEvent;
}

}  // namespace dunkora
