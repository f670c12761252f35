/*
 * Loads sound effects by name and plays them through the AudioSource on the same object. A Play_
 * method can be called directly or set off by a message, which the constructor connects through
 * the table below. Both ways lead through Play, which finds the clip, to PlayAudioClip, which
 * drops quick repeats. All effects share one last clip and one clock, which Update advances.
 */
#include "core/audio/GameSounds.h"

#include "core/model/Singleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

/// Seconds of game time before a clip may follow itself.
constexpr float kRepeatGuard = 0.15f;

struct Message {
    const char* name;
    void (GameSounds::*play)();
};

// A new Play_ method answers messages only once it is listed here. The member type takes no
// arguments, so for Play_ball_dribble the compiler picks the overload without a volume, which
// plays at 1.
constexpr Message kMessages[] = {
    {"Play_light_click", &GameSounds::Play_light_click},
    {"Play_light_click_2", &GameSounds::Play_light_click_2},
    {"Play_coin_glow", &GameSounds::Play_coin_glow},
    {"Play_coin_glow_2", &GameSounds::Play_coin_glow_2},
    {"Play_ended_chime", &GameSounds::Play_ended_chime},
    {"Play_applause", &GameSounds::Play_applause},
    {"Play_pop", &GameSounds::Play_pop},
    {"Play_swoosh", &GameSounds::Play_swoosh},
    {"Play_tap", &GameSounds::Play_tap},
    {"Play_break_tackle", &GameSounds::Play_break_tackle},
    {"Play_select", &GameSounds::Play_select},
    {"Play_unselect", &GameSounds::Play_unselect},
    {"Play_ball_dribble", &GameSounds::Play_ball_dribble},
    {"Play_bball_buzzer", &GameSounds::Play_bball_buzzer},
    {"Play_rattling_hinge", &GameSounds::Play_rattling_hinge},
    {"Play_pinball_beep", &GameSounds::Play_pinball_beep},
    {"Play_chime_shimmer", &GameSounds::Play_chime_shimmer},
    {"Play_whistle_02", &GameSounds::Play_whistle_02},
    {"Play_crowd_boo_01", &GameSounds::Play_crowd_boo_01},
    {"Play_crowd_long_cheer_01", &GameSounds::Play_crowd_long_cheer_01},
    {"Play_quick_applause", &GameSounds::Play_quick_applause},
    {"Play_air_pump", &GameSounds::Play_air_pump},
    {"Play_dunk", &GameSounds::Play_dunk},
    {"Play_ascend_chime_low", &GameSounds::Play_ascend_chime_low},
    {"Play_ascend_chime_bright", &GameSounds::Play_ascend_chime_bright},
    {"Play_ascend_chime_bright_2", &GameSounds::Play_ascend_chime_bright_2},
    {"Play_ascend_chime_bright_2_loud", &GameSounds::Play_ascend_chime_bright_2_loud},
    {"Play_one_dribble", &GameSounds::Play_one_dribble},
    {"Play_three_dribbles", &GameSounds::Play_three_dribbles},
    {"Play_catch_ball", &GameSounds::Play_catch_ball},
    {"Play_sniff_02", &GameSounds::Play_sniff_02},
    {"Play_gulp", &GameSounds::Play_gulp},
    {"Play_thump_on_floor", &GameSounds::Play_thump_on_floor},
    {"Play_thump_on_floor_2", &GameSounds::Play_thump_on_floor_2},
    {"Play_whoose_tennis_hit", &GameSounds::Play_whoose_tennis_hit},
    {"Play_whoose_tennis_hit_loud", &GameSounds::Play_whoose_tennis_hit_loud},
    {"Play_whoose_tennis_hit_2", &GameSounds::Play_whoose_tennis_hit_2},
    {"Play_whoose_tennis_racket", &GameSounds::Play_whoose_tennis_racket},
    {"Play_slap_deeper", &GameSounds::Play_slap_deeper},
    {"Play_whoose_low", &GameSounds::Play_whoose_low},
    {"Play_whoose_low_2", &GameSounds::Play_whoose_low_2},
    {"Play_whoose_sharp_whip", &GameSounds::Play_whoose_sharp_whip},
    {"Play_whoose_sharp_whip_quiet", &GameSounds::Play_whoose_sharp_whip_quiet},
    {"Play_chime_2_beeps", &GameSounds::Play_chime_2_beeps},
    {"Play_chime_2_beeps_2", &GameSounds::Play_chime_2_beeps_2},
    {"Play_trumpet_chime_2", &GameSounds::Play_trumpet_chime_2},
    {"Play_trumpet_chime_3", &GameSounds::Play_trumpet_chime_3},
    {"Play_tap_2", &GameSounds::Play_tap_2},
    {"Play_BlockSound", &GameSounds::Play_BlockSound},
};

}  // namespace

GameSounds::GameSounds() {
    // The lambda keeps its own copy of the member pointer and calls it on this object.
    for (const Message& message : kMessages) Listen(message.name, [this, play = message.play] { (this->*play)(); });
}

void GameSounds::Awake() {
    BecomeSingleton(*this);
}

void GameSounds::Update() {
    timeSinceLastPlay_ += Time::Delta();
}

void GameSounds::PlayAudioClip(const AudioClip& audioClip, float volume) {
    // The guard's clock stands still at time scale 0, where it would silence a paused game's buttons for good.
    const bool tooSoon = audioClip == lastClipPlayed_ && timeSinceLastPlay_ < kRepeatGuard && Time::Scale() != 0;
    if (tooSoon) return;

    object().Get<AudioSource>()->PlayOneShot(audioClip, volume);
    lastClipPlayed_ = audioClip;
    timeSinceLastPlay_ = 0;
}

void GameSounds::Play(std::string_view effect, float volume) {
    // The name becomes a path, so "pop" loads "effects/pop".
    PlayAudioClip(AudioClip::Load(std::string("effects/").append(effect)), volume);
}

// Two different clips, so the guard lets the second follow the first at once. The whip is then the
// last clip, so another block straight afterwards plays in full too.
void GameSounds::Play_BlockSound() {
    Play("catch_ball", 0.55f);
    Play("whoose_sharp_whip", 0.25f);
}

}  // namespace dunkora
