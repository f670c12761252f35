#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <map>

#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Services.h"
#include "platform/storage/Assets.h"

namespace dunkora {
namespace {

struct KnownLengths {
    std::map<std::string, float, std::less<>> byName;
};

/// The little-endian number that lies `offset` bytes after `start`; 0 when the bytes end before it does.
std::uint32_t NumberAt(std::string_view bytes, std::size_t start, std::size_t offset) {
    if (start == std::string_view::npos || start + offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (std::size_t i = 4; i-- > 0;) number = number << 8U | static_cast<unsigned char>(bytes[start + offset + i]);
    return number;
}

/// SDL_mixer can tell a length only with a sound device open, and the game needs it without one. The stream's first
/// packet holds its sample rate, and its last page the number of samples.
float VorbisLength(std::string_view bytes) {
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kSampleCountOffset = 6;
    constexpr std::string_view kLastPage{"OggS\0\4", 6};
    const std::uint32_t rate = NumberAt(bytes, bytes.find("\1vorbis"), kRateOffset);
    const std::uint32_t samples = NumberAt(bytes, bytes.rfind(kLastPage), kSampleCountOffset);
    return rate == 0 ? 0 : static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

AudioClip AudioClip::Load(std::string_view name) {
    auto& lengths = PerLaunch<KnownLengths>().byName;
    auto known = lengths.find(name);
    if (known == lengths.end()) {
        known = lengths.emplace(name, VorbisLength(ReadFile(AudioFile(name)).value_or(""))).first;
        if (known->second <= 0) Log::Error("The sound '{}' is missing or damaged", name);
    }

    AudioClip clip;
    clip.name_ = name;
    clip.length_ = known->second;
    return clip;
}

}  // namespace dunkora
