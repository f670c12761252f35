/*
 * Plays effects, music, crowd noise, vibrations and commentary through their own classes, then
 * checks what reached the mixer, the device and the stored preferences. The fixture builds
 * GameSounds and lets a tenth of a second pass before a test body starts, so the body can reach it
 * by scene name or through its static instance. The other players are built by the tests that need
 * them, often after a preference or listener state has been set, because that earlier state is
 * what the new object has to respect.
 */
#include "core/audio/GameNoise.h"
#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/audio/Music.h"
#include "core/audio/MuteButton.h"
#include "match/commentary/VoiceOvers.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/SimulatedDevice.h"
#include "scenes/shared/Sounds.h"
#include "support/SoundTest.h"

namespace dunkora {
namespace {

struct SoundsTest : SoundTest {
    SoundsTest() {
        BuildGameSounds();
        Wait(0.1);
    }

    // A given kind is a pointer to one of the button's bool members, which is then set to true.
    // With null no flag is set, and the button acts as the master switch for the whole listener.
    static MuteButton& AddSwitch(bool MuteButton::*kind = nullptr) {
        Object& object = Scene::Create("Switch");
        auto& button = object.Add<MuteButton>();
        button.muteIcon = object.AddChild();
        button.muteOffIcon = object.AddChild();
        if (kind) button.*kind = true;
        return button;
    }
};

TEST_F(SoundsTest, EveryEffectFileIsPlayedByTheMessageOfItsName) {
    int effects = 0;
    // Walking the folder ties files to messages: a file with the stem ascend_chime_bright_2 must
    // answer to Play_ascend_chime_bright_2 and reach the mixer as effects/ascend_chime_bright_2.
    // An effect added without its message fails at the play count.
    for (const auto& file : std::filesystem::directory_iterator(Assets::Path("audio/effects"))) {
        const std::string name = file.path().stem();
        Scene::Find("GameSounds")->SendMessage("Play_" + name);
        EXPECT_EQ(mixer.TimesPlayed("effects/" + name), 1) << name;
        ++effects;
    }
    // Without this total an empty folder would pass, since the loop would then check nothing. It
    // has to change along with the number of effect files.
    EXPECT_EQ(effects, 45);
}

TEST_F(SoundsTest, OnlyTheLastClipIsGuardedAndOnlyWhileTimeRuns) {
    GameSounds& sounds = *GameSounds::instance;
    const auto chimes = [&] { return mixer.TimesPlayed("effects/ascend_chime_bright_2"); };

    sounds.Play_ascend_chime_bright_2();
    Wait(0.1);
    // The loud variant shares the chime's clip, so a tenth of a second after the first play it is
    // refused. At two tenths it gets through, which also shows that a refused play does not start
    // the guard's time anew.
    sounds.Play_ascend_chime_bright_2_loud();
    EXPECT_EQ(chimes(), 1);
    Wait(0.1);
    sounds.Play_ascend_chime_bright_2_loud();
    EXPECT_EQ(chimes(), 2);
    EXPECT_FLOAT_EQ(mixer.History().back().level, 0.75f);

    // Another clip in between lifts the guard at once, as just the last clip is remembered. Three
    // of the five entries in the history are chimes.
    sounds.Play_BlockSound();
    sounds.Play_ascend_chime_bright_2();
    EXPECT_EQ(mixer.History().size(), 5U);

    // At scale zero no game time passes, so a guard that still held would block this repeat until
    // the game went on. The fourth chime shows that it is ignored.
    Time::SetScale(0);
    sounds.Play_ascend_chime_bright_2();
    EXPECT_EQ(chimes(), 4);
}

TEST_F(SoundsTest, TheFirstSoundPlayerServesTheWholeLaunch) {
    const Ref<GameSounds> first = GameSounds::instance;
    // The next scene builds its own GameSounds, yet the one from the first scene must survive the
    // load and be the single one left. The short wait lets the load and the clearing away take
    // place.
    Scene::Register("Next", BuildGameSounds);
    Scene::Load("Next");
    Wait(0.1);
    EXPECT_EQ(Scene::FindAll<GameSounds>(), std::vector{first.Get()});
    EXPECT_EQ(GameSounds::instance, first);
}

TEST_F(SoundsTest, TheCrowdFadesInToItsVolumeAndStaysThere) {
    GameNoise& noise = BuildGameNoise();
    // This is the volume that the fade ends at. Half of it, 0.015, is reached after 2.5 seconds,
    // so the whole fade takes about 5; the tolerance of 0.0005 allows for some 0.08 seconds of it.
    noise.backgroundCrowd->SetVolume(0.03f);
    noise.StartRoutine(noise.PlayBackgroundCrowd());
    Wait(2.5);
    EXPECT_NEAR(noise.backgroundCrowd->Volume(), 0.015f, 0.0005f);
    Wait(15);
    EXPECT_EQ(noise.backgroundCrowd->Volume(), 0.03f);
    EXPECT_TRUE(noise.backgroundCrowd->IsPlaying());
}

TEST_F(SoundsTest, MusicFadesOutInSecondsAndComesBackAtFullVolume) {
    BuildMusic();
    Wait(0.1);
    Music& music = *Music::Find();
    music.FadeOutMusic();
    Wait(2);
    // Asking for music two seconds into the fade does not rescue it: four seconds later there is
    // silence.
    music.StartMusic();
    Wait(4);
    EXPECT_FALSE(music.IsMusicPlaying());

    music.FadeOutMusic();
    music.StartMusic();
    Wait(10);
    EXPECT_TRUE(music.IsMusicPlaying()) << "a fade asked for in silence must not take the next music";
    ASSERT_EQ(mixer.TimesPlayed("music/menu"), 2);
    EXPECT_EQ(mixer.History().back().level, mixer.History().front().level);
}

TEST_F(SoundsTest, MusicThatIsSwitchedOffStaysOffUntilItsSwitchIsPressed) {
    preferences.SetInt("MUSIC_OFF", 1);
    MuteButton& button = AddSwitch(&MuteButton::isMusic);
    Wait(0.1);
    // A press without a music player must leave the stored choice alone. Had it flipped the
    // preference to 0, the player built next would start with music.
    button.OnClick();
    EXPECT_EQ(preferences.GetInt("MUSIC_OFF"), 1) << "there is no music player yet";

    BuildMusic();
    Wait(0.1);
    EXPECT_FALSE(Music::Find()->IsMusicPlaying());
    button.OnClick();
    EXPECT_TRUE(Music::Find()->IsMusicPlaying());
    button.OnClick();
    EXPECT_FALSE(Music::Find()->IsMusicPlaying());
    EXPECT_EQ(preferences.GetInt("MUSIC_OFF"), 1);
}

TEST_F(SoundsTest, TheMasterSwitchFollowsTheListenerAndHidesTheOthers) {
    // The listener is silenced while SOUND_OFF is left unset, so the icon shown at the start can
    // come just from the listener's state.
    mixer.SetListenerVolume(0);
    mixer.SetListenerPaused(true);
    MuteButton& master = AddSwitch();
    master.isSettingsScreen = true;
    master.musicButton = Scene::Create("MusicSwitch");
    master.commentatorButton = Scene::Create("CommentatorSwitch");
    Wait(0.1);
    EXPECT_TRUE(master.muteIcon->IsActive());
    EXPECT_FALSE(master.musicButton->IsActive());

    for (const bool on : {true, false}) {
        master.OnClick();
        EXPECT_EQ(mixer.ListenerVolume(), on ? 10 : 0);
        EXPECT_FALSE(mixer.IsListenerPaused());
        // The default of -1 keeps a missing key from passing for a stored 0.
        EXPECT_EQ(preferences.GetInt("SOUND_OFF", -1), on ? 0 : 1);
        EXPECT_EQ(master.muteOffIcon->IsActive(), on);
        EXPECT_EQ(master.musicButton->IsActive(), on);
        EXPECT_EQ(master.commentatorButton->IsActive(), on);
    }
}

TEST_F(SoundsTest, OnlyTheirSwitchesBringBackVibrationAndCommentary) {
    const auto& felt = dynamic_cast<SimulatedDevice&>(device);
    preferences.SetInt("VIBRATE_OFF", 1);
    preferences.SetInt("COMMENTATOR_OFF", 1);
    MuteButton& vibrationSwitch = AddSwitch(&MuteButton::isVibrate);
    MuteButton& commentarySwitch = AddSwitch(&MuteButton::isCommentator);
    const auto vibrations = vibrationSwitch.gameVibrations = BuildVibrations();
    const auto voice = commentarySwitch.voiceOvers = BuildCommentator();
    Wait(0.1);

    // In the first round both preferences say off, and UnMute must not override them, so nothing
    // is felt or spoken. The clicks at its end switch both on, and the second round yields one
    // vibration and two haptics for a dunk and four bounces. Its own clicks switch both off again,
    // which the last check relies on.
    for (const bool on : {false, true}) {
        vibrations->UnMute();
        vibrations->PlayMadeDunk();
        for (const int bounce : {0, 1, 2, 3}) vibrations->PlayBounce(bounce);
        EXPECT_EQ(felt.vibrations, on ? 1 : 0);
        EXPECT_EQ(felt.haptics, on ? 2 : 0);
        voice->UnMute();
        EXPECT_EQ(voice->Play_HereIsTheTipoff01(), on);

        vibrationSwitch.OnClick();
        commentarySwitch.OnClick();
    }
    Wait(3);
    EXPECT_FALSE(voice->Play_HereIsTheTipoff01());
}

}  // namespace
}  // namespace dunkora
