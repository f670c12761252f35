#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"
#include "platform/audio/AudioOutput.h"
#include "platform/storage/Assets.h"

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

/// SDL_mixer brings 18 libraries of its own, whose loading and constructors would hold up every start, while the
/// first sound is wanted only once the window is up. So it is loaded on the sound thread, as the window opens.
struct MixerLibrary {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudioDevice) openAudioDevice = library.Find("Mix_OpenAudioDevice");
    decltype(&Mix_CloseAudio) closeAudio = library.Find("Mix_CloseAudio");
    decltype(&Mix_Quit) quit = library.Find("Mix_Quit");
    decltype(&Mix_AllocateChannels) allocateChannels = library.Find("Mix_AllocateChannels");
    decltype(&Mix_SetPostMix) setPostMix = library.Find("Mix_SetPostMix");
    decltype(&Mix_RegisterEffect) registerEffect = library.Find("Mix_RegisterEffect");
    decltype(&Mix_LoadWAV) loadWav = library.Find("Mix_LoadWAV");
    decltype(&Mix_FreeChunk) freeChunk = library.Find("Mix_FreeChunk");
    decltype(&Mix_LoadMUS) loadMusic = library.Find("Mix_LoadMUS");
    decltype(&Mix_FreeMusic) freeMusic = library.Find("Mix_FreeMusic");
    decltype(&Mix_PlayMusic) playMusic = library.Find("Mix_PlayMusic");
    decltype(&Mix_VolumeMusic) volumeMusic = library.Find("Mix_VolumeMusic");
    decltype(&Mix_PauseMusic) pauseMusic = library.Find("Mix_PauseMusic");
    decltype(&Mix_ResumeMusic) resumeMusic = library.Find("Mix_ResumeMusic");
    decltype(&Mix_HaltMusic) haltMusic = library.Find("Mix_HaltMusic");
    decltype(&Mix_GroupAvailable) groupAvailable = library.Find("Mix_GroupAvailable");
    decltype(&Mix_PlayChannel) playChannel = library.Find("Mix_PlayChannel");
    decltype(&Mix_Pause) pause = library.Find("Mix_Pause");
    decltype(&Mix_Resume) resume = library.Find("Mix_Resume");
    decltype(&Mix_Paused) paused = library.Find("Mix_Paused");
    decltype(&Mix_HaltChannel) haltChannel = library.Find("Mix_HaltChannel");
    decltype(&Mix_ExpireChannel) expireChannel = library.Find("Mix_ExpireChannel");
};

/// Loading a library holds up the other threads' loading and mapping of memory, the window's opening among them, so
/// the sound library waits for the first picture.
struct LoadingGate {
    std::mutex mutex;
    std::condition_variable_any opened;
    bool open = false;
};

LoadingGate& Gate() {
    static LoadingGate gate;
    return gate;
}

const MixerLibrary& LoadMixer() {
    static const MixerLibrary mix;
    return mix;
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
    explicit Speakers(const MixerLibrary& mix) : mix_(mix) {
        mix_.allocateChannels(kChannels);
        mix_.setPostMix(&Limiter::Apply, &limiter_);
    }

    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    ~Speakers() {
        mix_.freeMusic(stream_);
        for (const auto& [file, chunk] : decoded_) mix_.freeChunk(chunk);
        mix_.closeAudio();
        mix_.quit();
    }

    void StartStream(SoundId id, const std::string& file, SoundLevel level) {
        mix_.freeMusic(stream_);
        errno = 0;
        stream_ = mix_.loadMusic(file.c_str());
        streamSound_ = id;
        mix_.volumeMusic(0);
        if (!stream_ && IsOutOfFileHandles(errno)) {
            const OutOfFileHandles shortage(file);
            Log::Warn("The music is silent for now: {}", shortage.what());
            return NoteFileShortage(shortage);
        }
        if (mix_.playMusic(stream_, kForever) != 0) Log::Error("Cannot play {}: {}", file, Mix_GetError());
        Adjust(id, level);
    }

    void StartClip(SoundId id, const std::string& file, bool loop, SoundLevel level) {
        Mix_Chunk* chunk = Decode(file);
        const int number = mix_.groupAvailable(-1);
        if (!chunk || number < 0) return;

        Channel& channel = channels_.at(number);
        channel.sound = id;
        channel.gain = channel.appliedGain = level.paused ? 0 : level.gain;
        mix_.registerEffect(number, &Channel::ApplyGain, nullptr, &channel);
        mix_.playChannel(number, chunk, loop ? kForever : 0);
        Adjust(id, level);
    }

    void Adjust(SoundId id, SoundLevel level) {
        if (id == streamSound_) {
            mix_.volumeMusic(static_cast<int>(std::lround(level.gain * MIX_MAX_VOLUME)));
            level.paused ? mix_.pauseMusic() : mix_.resumeMusic();
        } else if (const int number = ChannelOf(id); number >= 0) {
            level.paused ? mix_.pause(number) : mix_.resume(number);
            channels_.at(number).gain = level.gain;
        }
    }

    void Stop(SoundId id) {
        if (id == streamSound_) mix_.haltMusic();
        const int number = ChannelOf(id);
        if (number < 0) return;
        channels_.at(number).gain = 0;
        mix_.paused(number) ? mix_.haltChannel(number) : mix_.expireChannel(number, kStopMilliseconds);
    }

private:
    Mix_Chunk* Decode(const std::string& file) {
        const auto [entry, isNew] = decoded_.try_emplace(file, nullptr);
        if (!isNew) return entry->second;
        errno = 0;
        entry->second = mix_.loadWav(file.c_str());
        if (!entry->second && IsOutOfFileHandles(errno)) {
            // Tried again the next time it is played.
            const OutOfFileHandles shortage(file);
            Log::Warn("A sound is not played: {}", shortage.what());
            NoteFileShortage(shortage);
            decoded_.erase(entry);
            return nullptr;
        }
        if (!entry->second) Log::Error("Cannot play {}: {}", file, Mix_GetError());
        return entry->second;
    }

    int ChannelOf(SoundId id) const {
        const auto* found = std::ranges::find(channels_, id, &Channel::sound);
        return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
    }

    const MixerLibrary& mix_;
    std::map<std::string, Mix_Chunk*> decoded_;
    std::array<Channel, kChannels> channels_;
    Mix_Music* stream_ = nullptr;
    SoundId streamSound_ = 0;
    Limiter limiter_;
};

/// Drives the speakers from a thread of its own, so that decoding a clip for its first play never holds up a frame.
/// The thread begins by loading SDL_mixer and opening the device, once the window is up; what is asked before then
/// waits for it, so the first sounds are late by that much but still heard.
class SoundDevice final : public AudioOutput {
public:
    ~SoundDevice() override {
        worker_.request_stop();
        worker_.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(SoundId id, const AudioClip& clip, Playback playback, SoundLevel level) override {
        Post([id, file = AudioFile(clip.Name()).string(), playback, level](Speakers& speakers) {
            if (playback == Playback::Stream)
                speakers.StartStream(id, file, level);
            else
                speakers.StartClip(id, file, playback == Playback::Loop, level);
        });
    }

    void Adjust(SoundId id, SoundLevel level) override {
        Post([id, level](Speakers& speakers) { speakers.Adjust(id, level); });
    }

    void Stop(SoundId id) override {
        Post([id](Speakers& speakers) { speakers.Stop(id); });
    }

private:
    using Command = std::function<void(Speakers&)>;

    void Post(Command command) {
        const std::scoped_lock lock(mutex_);
        if (silent_) return;
        commands_.push_back(std::move(command));
        posted_.notify_one();
    }

    /// Empty, and every command dropped from then on, when there is no sound to be had.
    std::optional<Speakers> Open() {
        const MixerLibrary& mix = LoadMixer();
        if (!mix.library.IsLoaded()) {
            Log::Warn("No sound, so the game will be silent: {}", mix.library.Problem());
        } else if (mix.openAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
            Log::Warn("No sound device, so the game will be silent: {}", SDL_GetError());
        } else {
            return std::optional<Speakers>(std::in_place, mix);
        }
        const std::scoped_lock lock(mutex_);
        silent_ = true;
        commands_.clear();
        return std::nullopt;
    }

    void Work(const std::stop_token& stop) {
        LoadingGate& gate = Gate();
        if (std::unique_lock lock(gate.mutex); !gate.opened.wait(lock, stop, [&gate] { return gate.open; })) return;
        std::optional<Speakers> speakers = Open();
        std::unique_lock lock(mutex_);
        while (posted_.wait(lock, stop, [this] { return !commands_.empty(); })) {
            const auto command = std::move(commands_.front());
            commands_.pop_front();
            lock.unlock();
            command(*speakers);
            lock.lock();
        }
        lock.unlock();
        speakers.reset();
        SDL_TLSCleanup();
    }

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Command> commands_;
    bool silent_ = false;
    /// Last, so that it starts once the rest is there.
    std::jthread worker_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace

void AllowLoadingSound() {
    LoadingGate& gate = Gate();
    {
        const std::scoped_lock lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
}

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    // SDL's subsystems are started on the main thread; only the device is opened on the sound thread.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return std::make_unique<SoundDevice>();
    Log::Warn("No sound device, so the game will be silent: {}", SDL_GetError());
    return nullptr;
}

}  // namespace dunkora
