/*
 * Loops two background sounds, each started by a routine after its own delay, and raises the crowd
 * gradually from silence. PlayBackgroundCrowd only zeroes the volume and sets a flag; Update then
 * does the raising.
 */
#include "core/audio/GameNoise.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr double kCrowdDelay = 0.5;  // seconds
constexpr double kSqueaksDelay = 3;  // seconds
constexpr float kCrowdFadePerSecond = 0.0075f;

}  // namespace

void GameNoise::Start() {
    backgroundSqueaks->playback = Playback::Loop;
    backgroundCrowd->playback = Playback::Loop;
    // The fade's ceiling, so it must be read before PlayBackgroundCrowd sets the volume to 0.
    originalCrowdVolume_ = backgroundCrowd->Volume();
}

void GameNoise::Update() {
    if (!isFadingCrowdIn_) return;
    const float volume = backgroundCrowd->Volume() + kCrowdFadePerSecond * Time::Delta();
    backgroundCrowd->SetVolume(std::min(volume, originalCrowdVolume_));
    isFadingCrowdIn_ = volume < originalCrowdVolume_;
}

Routine GameNoise::PlayBackgroundCrowd() {
    co_await Seconds(kCrowdDelay);
    backgroundCrowd->SetVolume(0);
    isFadingCrowdIn_ = true;
    backgroundCrowd->Play();
}

void GameNoise::PauseBackgroundCrowd() {
    // The fade flag is left alone, so a fade in progress goes on raising the volume during the
    // pause.
    backgroundCrowd->Pause();
}

void GameNoise::ResumeBackgroundCrowd() {
    backgroundCrowd->Play();
}

Routine GameNoise::PlayBgSqueaks() {
    co_await Seconds(kSqueaksDelay);
    backgroundSqueaks->Play();
}

void GameNoise::PauseBgSqueaks() {
    backgroundSqueaks->Pause();
}

}  // namespace dunkora
