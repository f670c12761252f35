#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"

namespace dunkora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
/// Long enough for a stopped sound's gain to glide to nothing.
constexpr int kStopMilliseconds = 60;

/// The clips leave room for each other; this brings their sum up to the level of other programs.
constexpr float kMakeUpGain = 1.7f;
constexpr float kCeiling = 0.95f;
/// Per sample: the limiter lets go in about 0.2 s.
constexpr float kLimiterRelease = 0.99994f;

std::span<float> Samples(void* buffer, int bytes) {
    return {static_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)};
}

/// One of SDL_mixer's channels. Its own volume has only 128 steps and cannot amplify, so the gain is an effect.
struct Channel {
    SoundId sound = 0;
    std::atomic<float> gain = 1;
    float appliedGain = 1;

    static void ApplyGain(int /*number*/, void* buffer, int bytes, void* self) {
        auto& channel = *static_cast<Channel*>(self);
        const auto samples = Samples(buffer, bytes);
        const float target = channel.gain;
        const float step = (target - channel.appliedGain) / static_cast<float>(samples.size());
        for (float& sample : samples) sample *= channel.appliedGain += step;
        channel.appliedGain = target;
    }
};

/// Turns the whole mix down for a moment rather than let it clip.
struct Limiter {
    float peak = 0;

    static void Apply(void* self, Uint8* buffer, int bytes) {
        float& peak = static_cast<Limiter*>(self)->peak;
        for (float& sample : Samples(buffer, bytes)) {
            sample *= kMakeUpGain;
            peak = std::max({std::abs(sample), peak * kLimiterRelease, kCeiling});
            sample *= kCeiling / peak;
        }
    }
};

/// The open device, with the clips decoded so far. Its calls may block.
class Speakers {
public:
    Speakers() {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(&Limiter::Apply, &limiter_);
    }

    ~Speakers() {
        Mix_FreeMusic(stream_);
        for (const auto& [file, chunk] : decoded_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void StartStream(SoundId id, const std::string& file, SoundLevel level) {
        Mix_FreeMusic(stream_);
        stream_ = Mix_LoadMUS(file.c_str());
        streamSound_ = id;
        Mix_VolumeMusic(0);
        if (Mix_PlayMusic(stream_, kForever) != 0) Log::Error("Cannot play {}: {}", file, Mix_GetError());
        Adjust(id, level);
    }

    void StartClip(SoundId id, const std::string& file, bool loop, SoundLevel level) {
        Mix_Chunk* chunk = Decode(file);
        const int number = Mix_GroupAvailable(-1);
        if (!chunk || number < 0) return;

        Channel& channel = channels_.at(number);
        channel.sound = id;
        channel.gain = channel.appliedGain = level.paused ? 0 : level.gain;
        Mix_RegisterEffect(number, &Channel::ApplyGain, nullptr, &channel);
        Mix_PlayChannel(number, chunk, loop ? kForever : 0);
        Adjust(id, level);
    }

    void Adjust(SoundId id, SoundLevel level) {
        if (id == streamSound_) {
            Mix_VolumeMusic(static_cast<int>(std::lround(level.gain * MIX_MAX_VOLUME)));
            level.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else if (const int number = ChannelOf(id); number >= 0) {
            level.paused ? Mix_Pause(number) : Mix_Resume(number);
            channels_.at(number).gain = level.gain;
        }
    }

    void Stop(SoundId id) {
        if (id == streamSound_) Mix_HaltMusic();
        const int number = ChannelOf(id);
        if (number < 0) return;
        channels_.at(number).gain = 0;
        Mix_Paused(number) ? Mix_HaltChannel(number) : Mix_ExpireChannel(number, kStopMilliseconds);
    }

private:
    Mix_Chunk* Decode(const std::string& file) {
        const auto [entry, isNew] = decoded_.try_emplace(file, nullptr);
        if (isNew) entry->second = Mix_LoadWAV(file.c_str());
        if (isNew && !entry->second) Log::Error("Cannot play {}: {}", file, Mix_GetError());
        return entry->second;
    }

    int ChannelOf(SoundId id) const {
        const auto* found = std::ranges::find(channels_, id, &Channel::sound);
        return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
    }

    std::map<std::string, Mix_Chunk*> decoded_;
    std::array<Channel, kChannels> channels_;
    Mix_Music* stream_ = nullptr;
    SoundId streamSound_ = 0;
    Limiter limiter_;
};

/// Drives the speakers from a thread of its own, so that decoding a clip for its first play never holds up a frame.
class SoundDevice final : public AudioOutput {
public:
    void Start(SoundId id, const AudioClip& clip, Playback playback, SoundLevel level) override {
        Post([this, id, file = AudioFile(clip.Name()).string(), playback, level] {
            if (playback == Playback::Stream)
                speakers_.StartStream(id, file, level);
            else
                speakers_.StartClip(id, file, playback == Playback::Loop, level);
        });
    }

    void Adjust(SoundId id, SoundLevel level) override {
        Post([this, id, level] { speakers_.Adjust(id, level); });
    }

    void Stop(SoundId id) override {
        Post([this, id] { speakers_.Stop(id); });
    }

private:
    void Post(std::function<void()> command) {
        const std::scoped_lock lock(mutex_);
        commands_.push_back(std::move(command));
        posted_.notify_one();
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (posted_.wait(lock, stop, [this] { return !commands_.empty(); })) {
            const auto command = std::move(commands_.front());
            commands_.pop_front();
            lock.unlock();
            command();
            lock.lock();
        }
        SDL_TLSCleanup();
    }

    Speakers speakers_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> commands_;
    /// Last, so that it is joined before the rest goes.
    std::jthread worker_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0)
        return std::make_unique<SoundDevice>();

    Log::Warn("No sound device, so the game will be silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace dunkora
