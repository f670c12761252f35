#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/storage/Assets.h"

namespace dunkora {

/// Tells one playing of a clip from every other. Never 0.
using SoundId = std::uint64_t;

enum class Playback {
    Once,
    Loop,
    /// Loops, decoding as it goes. Only one stream sounds at a time: the latest.
    Stream,
};

struct SoundLevel {
    /// 1 plays a clip as it was recorded; more is allowed.
    float gain = 1;
    bool paused = false;

    bool operator==(const SoundLevel&) const = default;
};

/// Where the mixer's sounds are heard. No call waits for the device or the disk.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Start(SoundId id, const AudioClip& clip, Playback playback, SoundLevel level) = 0;
    /// These two ignore a sound that is over.
    virtual void Adjust(SoundId id, SoundLevel level) = 0;
    virtual void Stop(SoundId id) = 0;
};

/// The machine's sound device, or null when there is none. It plays nothing before `AllowLoadingSound`, which the
/// window calls once its first picture is up; what is asked of it until then is played from then on.
std::unique_ptr<AudioOutput> OpenSoundDevice();
void AllowLoadingSound();

inline std::filesystem::path AudioFile(std::string_view clipName) {
    return Assets::Path("audio/" + std::string(clipName) + ".ogg");
}

}  // namespace dunkora
