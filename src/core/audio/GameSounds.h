#pragma once

#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// The one player of every sound effect, which lives for the whole launch. Each effect has its own volume here, so
/// callers choose neither clips nor levels. Every `Play_` operation also answers a message of the same name.
class GameSounds final : public Component {
public:
    /// Both the name and the tag of its object, which also holds an `AudioSource`.
    static constexpr const char* kObjectName = "GameSounds";

    static inline Ref<GameSounds> instance;
    static Ref<GameSounds> GetInstance() { return instance; }

    GameSounds();

    /// Dropped when the last clip started was this one, a moment ago.
    void PlayAudioClip(const AudioClip& audioClip, float volume = 1);

    // Buttons and counters.

    void Play_light_click() { Play("light_click"); }
    void Play_light_click_2() { Play("light_click_2", 1.95f); }
    void Play_pop() { Play("pop"); }
    void Play_tap() { Play("tap"); }
    void Play_select() { Play("select", 0.25f); }
    void Play_pinball_beep() { Play("pinball_beep"); }
    void Play_air_pump() { Play("air_pump"); }
    void Play_tap_2() { Play("tap_2", 0.75f); }

    // Chimes and fanfares.

    void Play_coin_glow() { Play("coin_glow", 0.45f); }
    void Play_coin_glow_2() { Play("coin_glow_2", 0.45f); }
    void Play_ended_chime() { Play("ended_chime"); }
    void Play_chime_shimmer() { Play("chime_shimmer", 0.55f); }
    void Play_ascend_chime_low() { Play("ascend_chime_low", 0.5f); }
    void Play_ascend_chime_bright() { Play("ascend_chime_bright"); }
    void Play_ascend_chime_bright_2() { Play("ascend_chime_bright_2", 0.25f); }
    void Play_ascend_chime_bright_2_loud() { Play("ascend_chime_bright_2", 0.75f); }
    void Play_chime_2_beeps() { Play("chime_2_beeps", 0.75f); }
    void Play_chime_2_beeps_2() { Play("chime_2_beeps_2"); }
    void Play_trumpet_chime_2() { Play("trumpet_chime_2", 0.65f); }
    void Play_trumpet_chime_3() { Play("trumpet_chime_3", 0.55f); }

    // The stands and the officials.

    void Play_applause() { Play("applause", 0.65f); }
    void Play_bball_buzzer() { Play("bball_buzzer", 0.35f); }
    void Play_whistle_02() { Play("whistle_02"); }
    void Play_crowd_boo_01() { Play("crowd_boo_01"); }
    void Play_crowd_long_cheer_01() { Play("crowd_long_cheer_01", 0.75f); }
    void Play_quick_applause() { Play("quick_applause"); }

    // Movement through the air.

    void Play_whoose_tennis_hit() { Play("whoose_tennis_hit", 0.55f); }
    void Play_whoose_tennis_hit_loud() { Play("whoose_tennis_hit", 1.55f); }
    void Play_whoose_tennis_hit_2() { Play("whoose_tennis_hit_2", 0.65f); }
    void Play_whoose_tennis_racket() { Play("whoose_tennis_racket"); }
    void Play_whoose_low() { Play("whoose_low", 0.5f); }
    void Play_whoose_low_2() { Play("whoose_low_2", 1.5f); }
    void Play_whoose_sharp_whip() { Play("whoose_sharp_whip", 0.75f); }
    void Play_whoose_sharp_whip_quiet() { Play("whoose_sharp_whip", 0.25f); }

    // The ball, the hoop and the players.

    void Play_swoosh() { Play("swoosh"); }
    void Play_break_tackle() { Play("break_tackle"); }
    void Play_unselect() { Play("unselect", 0.23f); }
    void Play_ball_dribble() { Play_ball_dribble(1); }
    void Play_ball_dribble(float volume) { Play("ball_dribble", volume); }
    void Play_rattling_hinge() { Play("rattling_hinge"); }
    void Play_dunk() { Play("dunk"); }
    void Play_one_dribble() { Play("one_dribble"); }
    void Play_three_dribbles() { Play("three_dribbles"); }
    void Play_catch_ball() { Play("catch_ball"); }
    void Play_sniff_02() { Play("sniff_02"); }
    void Play_gulp() { Play("gulp"); }
    void Play_thump_on_floor() { Play("thump_on_floor"); }
    void Play_thump_on_floor_2() { Play("thump_on_floor_2"); }
    void Play_slap_deeper() { Play("slap_deeper"); }
    void Play_BlockSound();

private:
    void Awake() override;
    void Update() override;
    void Play(std::string_view effect, float volume = 1);

    AudioClip lastClipPlayed_;
    float timeSinceLastPlay_ = 0;
};

}  // namespace dunkora
