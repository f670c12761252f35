/*
 * Plays one track across scenes and can fade it away. FadeOutMusic only sets a flag; Update lowers
 * the volume and finishes in StopMusic, which clears both flags so that StartMusic can work again.
 */
#include "core/audio/Music.h"

#include "core/audio/MuteButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

// Slow on purpose-sized volumes: from 0.1 it takes 40 seconds to reach silence.
constexpr float kFadePerSecond = 0.0025f;

}  // namespace

Music* Music::Find() {
    return Scene::Find<Music>(kObjectName);
}

void Music::Awake() {
    object().KeepAcrossScenes();
    audioS_ = object().Get<AudioSource>();
    originalVolume_ = audioS_->Volume();
    audioS_->clip = soundMusic1;
}

void Music::Update() {
    if (!isFadingOut_) return;
    const float volume = audioS_->Volume() - kFadePerSecond * Time::Delta();
    if (volume > 0)
        audioS_->SetVolume(volume);
    else
        StopMusic();
}

void Music::StartMusic() {
    if (musicIsPlaying_ || MuteButton::IsSwitchedOff(MuteButton::MUSIC_OFF_PREF_KEY)) return;
    // A fade leaves the source almost silent, so the volume saved in Awake is put back first.
    audioS_->SetVolume(originalVolume_);
    audioS_->Play();
    musicIsPlaying_ = true;
}

void Music::StopMusic() {
    audioS_->Stop();
    isFadingOut_ = false;
    musicIsPlaying_ = false;
}

// With nothing playing, a fade would lie in wait and take away the next music to start.
void Music::FadeOutMusic() {
    isFadingOut_ = musicIsPlaying_;
}

}  // namespace dunkora
