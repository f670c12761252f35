#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// Plays one clip of its own, and any number of one-shots over it. It falls silent when it stops being live.
class AudioSource final : public Component {
public:
    explicit AudioSource(float volume) : volume_(volume) {}

    AudioClip clip;
    Playback playback = Playback::Once;

    float Volume() const { return volume_; }
    /// One-shots keep the volume they started with.
    void SetVolume(float volume);

    /// Goes on from a pause; otherwise starts `clip` from its beginning.
    void Play();
    void Pause();
    /// Ends the one-shots too.
    void Stop();
    /// Whether its own clip is sounding.
    bool IsPlaying() const;

    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

private:
    void OnDisable() override { Stop(); }

    float volume_;
    SoundId sound_ = 0;
    bool paused_ = false;
    std::vector<SoundId> oneShots_;
};

}  // namespace dunkora
