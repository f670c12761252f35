/*
 * Plays sounds through a Mixer whose output only records, so the tests see the levels that would
 * reach a device. Control runs from AudioSource to the Mixer to RecordingOutput, mostly during the
 * frames that Wait runs. A sound that simply reaches its end stays in the record, for only Stop
 * takes it out.
 */
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

/// Keeps the level of every sound that has been started and not stopped.
struct RecordingOutput final : AudioOutput {
    void Start(SoundId id, const AudioClip&, Playback, SoundLevel level) override { sounds[id] = level; }
    // Using at() makes the test fail on a sound that was never started or is already stopped,
    // where [] would quietly add it.
    void Adjust(SoundId id, SoundLevel level) override { sounds.at(id) = level; }
    void Stop(SoundId id) override { sounds.erase(id); }

    std::map<SoundId, SoundLevel> sounds;
};

struct MixerTest : EngineTest {
    MixerTest() {
        auto recording = std::make_unique<RecordingOutput>();
        // The pointer has to be taken before the move, which hands the output to the mixer.
        output = recording.get();
        mixer = &Services::Provide(std::make_unique<Mixer>(std::move(recording)));
        source = Scene::Create("Source").Add<AudioSource>(0.05f);
        source->clip = AudioClip::Load("ambience/crowd");
    }

    // The sound with the highest id. At least one must be recorded, as an empty map has no last
    // entry.
    SoundLevel Latest() const { return std::prev(output->sounds.end())->second; }

    RecordingOutput* output;
    Mixer* mixer;
    Ref<AudioSource> source;
};

TEST_F(MixerTest, LevelIsListenerTimesSourceTimesClip) {
    source->PlayOneShot(source->clip, 3);
    Wait(0.1);
    // 3 * 0.05 = 0.15, so listener and clip together contribute a factor of 10; below, 0.02 * 10 =
    // 0.2.
    EXPECT_FLOAT_EQ(Latest().gain, 1.5f);

    source->Play();
    source->SetVolume(0.02f);
    Wait(0.1);
    EXPECT_FLOAT_EQ(Latest().gain, 0.2f);

    mixer->SetListenerVolume(0);
    Wait(0.1);
    for (const auto& [id, level] : output->sounds) EXPECT_EQ(level.gain, 0);
}

TEST_F(MixerTest, ASoundLastsItsLengthInUnscaledTimeAndPausesDoNotCount) {
    ASSERT_FLOAT_EQ(source->clip.Length(), 12);
    Time::SetScale(0);
    source->Play();
    Wait(6);

    source->Pause();
    Wait(10);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    mixer->SetListenerPaused(true);
    Wait(10);
    mixer->SetListenerPaused(false);

    // Only 6 s of the 12 have counted so far, the two pauses of 10 s adding nothing. This makes
    // 11.9 s, and the next wait passes the end at 12.1.
    Wait(5.9);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(output->sounds.size(), 1U) << "started once, and its tail is not cut off";
}

TEST_F(MixerTest, ALoopIsHeldWhileTheApplicationIsPausedAndEndsWithItsSource) {
    source->playback = Playback::Loop;
    source->Play();
    Wait(13);
    EXPECT_TRUE(source->IsPlaying());

    engine.Pause();
    // Pausing and resuming reach the output at once, with no frame in between.
    EXPECT_TRUE(Latest().paused);
    engine.Resume(60);
    EXPECT_FALSE(Latest().paused);

    source->PlayOneShot(source->clip);
    Wait(0.1);
    source->object().Destroy();
    Wait(0.1);
    EXPECT_TRUE(output->sounds.empty());
}

TEST_F(MixerTest, AMissingClipIsAnErrorAndPlaysNothing) {
    // The missing clip is reported through the log, once, and not by an exception.
    source->PlayOneShot(AudioClip::Load("effects/kazoo"));
    Wait(0.1);
    EXPECT_EQ(Log::TakeErrors().size(), 1U);
    EXPECT_TRUE(output->sounds.empty());
}

}  // namespace
}  // namespace dunkora
