/*
 * Turns play, pause and stop calls into mixer calls on remembered sound ids: one for the source's
 * own clip and a list for its one-shots.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"

namespace dunkora {

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    Use<Mixer>().SetVolume(sound_, volume);
}

void AudioSource::Play() {
    auto& mixer = Use<Mixer>();
    // A resumed sound keeps the clip and playback it started with, even if those fields have
    // changed since.
    if (paused_ && mixer.Holds(sound_)) {
        mixer.SetPaused(sound_, false);
    } else {
        mixer.Stop(sound_);
        sound_ = mixer.Start(clip, playback, volume_);
    }
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    Use<Mixer>().SetPaused(sound_, true);
}

void AudioSource::Stop() {
    // The scene may outlive the mixer as the engine shuts down.
    auto* mixer = Services::Find<Mixer>();
    if (!mixer) return;
    mixer->Stop(sound_);
    for (const SoundId shot : oneShots_) mixer->Stop(shot);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return !paused_ && Use<Mixer>().Holds(sound_);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    auto& mixer = Use<Mixer>();
    // Drops the ids of shots that are over, so the list does not grow with each shot played.
    std::erase_if(oneShots_, [&](SoundId earlier) { return !mixer.Holds(earlier); });
    oneShots_.push_back(mixer.Start(shot, Playback::Once, volume_ * volumeScale));
}

}  // namespace dunkora
