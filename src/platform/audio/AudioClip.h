#pragma once

#include <string>
#include <string_view>

namespace dunkora {

/// Names an Ogg Vorbis file under assets/audio and knows how long it is. Nothing is decoded until it is heard.
class AudioClip {
public:
    AudioClip() = default;
    /// `Load("effects/dunk")`. A missing or damaged file is logged as an error and gives an empty clip.
    static AudioClip Load(std::string_view name);

    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const { return length_; }

    explicit operator bool() const { return length_ > 0; }
    bool operator==(const AudioClip& other) const { return name_ == other.name_; }

private:
    std::string name_;
    float length_ = 0;
};

}  // namespace dunkora
