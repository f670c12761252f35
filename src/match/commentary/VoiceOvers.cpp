/*
 * Gives the commentator his voice and decides how long he lives. Lines pass through PlaySound,
 * which starts a timer that makes him refuse others until the current one is nearly over. Update
 * runs that timer and the cooldowns down, and destroys him once the match scene has gone and any
 * farewell is finished.
 */
#include "match/commentary/VoiceOvers.h"

#include "core/audio/MuteButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

/// Seconds of a line's end that the next one may cut into.
constexpr float kOverlap = 0.5f;
/// Seconds that he stays after the end-of-game line.
constexpr float kFarewellTime = 4;

}  // namespace

void VoiceOvers::Awake() {
    object().KeepAcrossScenes();
    // Unlike his own object, this one is not kept across scenes, so its disappearance tells Update
    // that the match is over.
    matchScene_ = Scene::Create("CommentaryBooth");
}

void VoiceOvers::Start() {
    if (MuteButton::IsSwitchedOff(MuteButton::COMMENTATOR_OFF_PREF_KEY)) Mute();
}

void VoiceOvers::Update() {
    for (float* seconds : {&timer_, &cooldowns_.bothTeamsLookExhausted, &cooldowns_.pumpFakes, &cooldowns_.crossesOver,
                           &cooldowns_.wereAllTiedUp, &cooldowns_.itsAOnePosGame, &cooldowns_.getsRebound,
                           &cooldowns_.notEvenClose, &cooldowns_.settlesForALongTwo})
        if (*seconds > 0) *seconds -= Time::Delta();
    if (gameIsOver_) gameOverTimer_ += Time::Delta();

    // Never before the match scene goes: its components call him, and run his routines, to the last.
    const bool signingOff = gameIsOver_ && gameOverTimer_ <= kFarewellTime;
    if (!matchScene_ && !signingOff) object().Destroy();
}

void VoiceOvers::UnMute() {
    if (!MuteButton::IsSwitchedOff(MuteButton::COMMENTATOR_OFF_PREF_KEY)) isMuted_ = false;
}

bool VoiceOvers::PlaySound(const AudioClip& clip) {
    auto* source = object().Get<AudioSource>();
    if (isMuted_ || Use<Mixer>().ListenerVolume() == 0 || !source || IsBusy()) return false;
    // A clip of 2 seconds keeps him busy for 1.5. One of half a second or less does not block the
    // next line.
    timer_ = clip.Length() - kOverlap;
    source->PlayOneShot(clip);
    return true;
}

bool VoiceOvers::Say(Line line) {
    return line != kSilence && PlaySound(AudioClip::Load(std::string("voice/").append(line)));
}

VoiceOvers::Line VoiceOvers::Draw(Lines lines, int silences) {
    // With 3 lines and 2 silences the roll runs from -2 to 2: five equal outcomes, of which the
    // negative ones say nothing.
    const int roll = Random::Int(-silences, static_cast<int>(lines.size()));
    return roll < 0 ? kSilence : lines.begin()[roll];
}

void VoiceOvers::SayNowAndThen(Lines lines, float& cooldown, float seconds) {
    // A refused line or a silent draw leaves the cooldown alone, so the next event may try again.
    if (cooldown <= 0 && Say(Draw(lines))) cooldown = seconds;
}

}  // namespace dunkora
