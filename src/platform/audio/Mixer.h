#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Services.h"

namespace dunkora {

/// The listener, and every sound that is playing. Game code plays through an `AudioSource`.
///
/// A sound's level is listener volume x source volume x clip volume. Sounds last their clip's length in unscaled time
/// whatever the device does, so the game behaves the same with no output at all.
class Mixer final : public Service {
public:
    /// The listener's volume with the sound on, at which a source of 0.1 plays clips as they were recorded.
    static constexpr float kNormalListenerVolume = 10;

    struct Played {
        std::string clip;
        /// As it started; 0 with the sound off.
        float level;
    };

    explicit Mixer(std::unique_ptr<AudioOutput> output = nullptr) : output_(std::move(output)) {}

    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume) { listenerVolume_ = volume; }
    /// A paused listener holds every sound where it is.
    bool IsListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

    /// The latest sounds started, oldest first.
    const std::deque<Played>& History() const { return history_; }
    /// How often `History` holds a clip, such as "effects/dunk".
    int TimesPlayed(std::string_view clip) const;
    void ClearHistory() { history_.clear(); }

    // For sources. An id whose sound is over, or 0, is ignored.

    SoundId Start(const AudioClip& clip, Playback playback, float volume);
    void SetVolume(SoundId id, float volume);
    void SetPaused(SoundId id, bool paused);
    void Stop(SoundId id);
    /// Started and not yet over, even if paused.
    bool Holds(SoundId id) const { return sounds_.contains(id); }

    void BeginFrame() override;
    void EndFrame() override { UpdateOutput(); }
    void OnApplicationPause(bool paused) override;

private:
    struct Sound {
        AudioClip clip;
        Playback playback;
        float volume;
        float secondsLeft;
        bool paused;
        /// What the output was last told; nothing until the end of the frame that started the sound.
        std::optional<SoundLevel> sent;
    };

    SoundLevel LevelOf(const Sound& sound) const;
    void UpdateOutput();

    std::unique_ptr<AudioOutput> output_;
    std::map<SoundId, Sound> sounds_;
    std::deque<Played> history_;
    SoundId lastId_ = 0;
    float listenerVolume_ = kNormalListenerVolume;
    bool listenerPaused_ = false;
    bool applicationPaused_ = false;
};

}  // namespace dunkora
