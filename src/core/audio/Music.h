#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace dunkora {

class AudioSource;

/// The menu music, which plays on across scenes. Reach it with `Music::Find()`.
class Music final : public Component {
public:
    /// The name of its object, which also holds an `AudioSource`.
    static constexpr const char* kObjectName = "Music";
    /// Null in a launch without music.
    static Music* Find();

    AudioClip soundMusic1;

    /// Does nothing while the music is switched off, playing or still fading out.
    void StartMusic();
    void StopMusic();
    void FadeOutMusic();
    bool IsMusicPlaying() const { return musicIsPlaying_; }

private:
    void Awake() override;
    void Start() override { StartMusic(); }
    void Update() override;

    Ref<AudioSource> audioS_;
    float originalVolume_ = 0;
    bool musicIsPlaying_ = false;
    bool isFadingOut_ = false;
};

}  // namespace dunkora
