/*
 * Creates the objects behind the game's sound and vibration. Each builder makes a scene object and
 * adds the component that runs it, and those that play audio also get an `AudioSource` at a volume
 * from the mix below.
 */
#include "scenes/shared/Sounds.h"

#include "core/audio/GameNoise.h"
#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/audio/Music.h"
#include "match/commentary/VoiceOvers.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

namespace dunkora {
namespace {

// The game's mix. The music and the crowd fade at fixed rates, so their volumes also set how long that takes.
constexpr float kEffectsVolume = 0.1f;
constexpr float kCommentaryVolume = 0.075f;
constexpr float kMusicVolume = 0.014f;
constexpr float kCrowdVolume = 0.014f;
constexpr float kSqueaksVolume = 0.016f;

// Each call adds another source to the object, so the crowd and the squeaks share "GameNoise" but
// keep their own clip and volume.
AudioSource& AddAmbience(Object& object, std::string_view clip, float volume) {
    auto& source = object.Add<AudioSource>(volume);
    source.clip = AudioClip::Load(clip);
    return source;
}

}  // namespace

void BuildGameSounds() {
    Object& object = Scene::Create(GameSounds::kObjectName);
    object.tag = GameSounds::kObjectName;
    object.Add<AudioSource>(kEffectsVolume);
    object.Add<GameSounds>();
}

void BuildMusic() {
    // Music that already exists is left alone, so calling this again does not put a second track
    // over the first.
    if (Music::Find()) return;
    Object& object = Scene::Create(Music::kObjectName);
    object.Add<AudioSource>(kMusicVolume).playback = Playback::Stream;
    object.Add<Music>().soundMusic1 = AudioClip::Load("music/menu");
}

GameVibrations& BuildVibrations() {
    return Scene::Create("GameVibrations").Add<GameVibrations>();
}

GameNoise& BuildGameNoise() {
    Object& object = Scene::Create("GameNoise");
    auto& noise = object.Add<GameNoise>();
    // `GameNoise` is handed its two sources here, so that it can tell which is the crowd and which
    // the squeaks.
    noise.backgroundCrowd = AddAmbience(object, "ambience/crowd", kCrowdVolume);
    noise.backgroundSqueaks = AddAmbience(object, "ambience/squeaks", kSqueaksVolume);
    return noise;
}

VoiceOvers& BuildCommentator() {
    Object& object = Scene::Create("VoiceOvers");
    object.Add<AudioSource>(kCommentaryVolume);
    return object.Add<VoiceOvers>();
}

}  // namespace dunkora
