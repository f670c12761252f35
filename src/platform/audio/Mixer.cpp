/*
 * Keeps the playing sounds on a clock of its own and passes them on to the output, if there is
 * one. Starts, volumes and source pauses only change entries here; BeginFrame ages them, and
 * UpdateOutput at the end of the frame sends new sounds and changed levels. Stops and application
 * pauses go to the output at once.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr std::size_t kHistoryLength = 1024;

}  // namespace

int Mixer::TimesPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(history_, clip, &Played::clip));
}

SoundId Mixer::Start(const AudioClip& clip, Playback playback, float volume) {
    // 0 is free to mean no sound because ids count up from 1.
    if (!clip) return 0;
    const Sound sound{clip, playback, volume, clip.Length(), false, std::nullopt};
    sounds_.emplace(++lastId_, sound);

    if (history_.size() == kHistoryLength) history_.pop_front();
    history_.push_back({clip.Name(), LevelOf(sound).gain});
    return lastId_;
}

void Mixer::SetVolume(SoundId id, float volume) {
    if (Holds(id)) sounds_.at(id).volume = volume;
}

void Mixer::SetPaused(SoundId id, bool paused) {
    if (Holds(id)) sounds_.at(id).paused = paused;
}

void Mixer::Stop(SoundId id) {
    if (sounds_.erase(id) > 0 && output_) output_->Stop(id);
}

void Mixer::BeginFrame() {
    // Loops and streams never count down, so they last until stopped.
    for (auto& [id, sound] : sounds_)
        if (sound.playback == Playback::Once && !LevelOf(sound).paused) sound.secondsLeft -= Time::UnscaledDelta();
    // The device runs a little behind, so it is left to play these to their end.
    std::erase_if(sounds_, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

void Mixer::OnApplicationPause(bool paused) {
    applicationPaused_ = paused;
    UpdateOutput();
}

SoundLevel Mixer::LevelOf(const Sound& sound) const {
    return {std::max(0.f, listenerVolume_ * sound.volume), sound.paused || listenerPaused_ || applicationPaused_};
}

void Mixer::UpdateOutput() {
    if (!output_) return;
    // The map goes by rising id, so of two streams started in one frame the later reaches the
    // output last and is the one heard.
    for (auto& [id, sound] : sounds_) {
        const SoundLevel level = LevelOf(sound);
        if (!sound.sent)
            output_->Start(id, sound.clip, sound.playback, level);
        else if (level != *sound.sent)
            output_->Adjust(id, level);
        sound.sent = level;
    }
}

}  // namespace dunkora
