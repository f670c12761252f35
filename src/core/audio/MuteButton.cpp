/*
 * Turns a click into a saved preference and a change in the sound, music, commentator or vibration
 * it governs. OnClick works out the new state, shows it, saves it and then applies it.
 */
#include "core/audio/MuteButton.h"

#include "core/audio/GameVibrations.h"
#include "core/audio/Music.h"
#include "core/model/PlayerPrefsHelper.h"
#include "match/commentary/VoiceOvers.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"

namespace dunkora {

bool MuteButton::IsSwitchedOff(std::string_view prefKey) {
    return Use<Preferences>().GetInt(prefKey) == 1;
}

void MuteButton::RestoreListenerVolume() {
    Use<Mixer>().SetListenerVolume(IsSwitchedOff(SOUND_OFF_PREF_KEY) ? 0 : AUDIO_VOLUME);
}

void MuteButton::Start() {
    const bool muted = CheckIfMuted();
    ShowIcon(muted);
    if (muted && IsMaster()) ShowOtherSwitches(false);
}

bool MuteButton::CheckIfMuted() const {
    // The master switch reports what the listener is really set to, so RestoreListenerVolume has
    // to run before Start for the icon to match the preference.
    return IsMaster() ? Use<Mixer>().ListenerVolume() == 0 : IsSwitchedOff(PrefKey());
}

void MuteButton::OnClick() {
    const bool muted = !CheckIfMuted();
    ShowIcon(muted);
    Log::Debug("{}", muted ? "TURN OFF" : "TURN BACK ON");
    if (isMusic && !Music::Find()) return;

    // Saved before Apply, because RestoreListenerVolume, Music::StartMusic and
    // GameVibrations::UnMute read the preference themselves. In the other order, switching back on
    // would still find it off.
    PlayerPrefsHelper::SetInt(PrefKey(), muted ? 1 : 0, kLocalOnly);
    Apply(muted);
}

const char* MuteButton::PrefKey() const {
    // If several flags are set, music wins over commentator and commentator over vibration, the
    // same order as in Apply.
    if (isMusic) return MUSIC_OFF_PREF_KEY;
    if (isCommentator) return COMMENTATOR_OFF_PREF_KEY;
    return isVibrate ? VIBRATE_OFF_PREF_KEY : SOUND_OFF_PREF_KEY;
}

void MuteButton::Apply(bool muted) const {
    if (isMusic) {
        muted ? Music::Find()->StopMusic() : Music::Find()->StartMusic();
    } else if (isCommentator) {
        if (voiceOvers) muted ? voiceOvers->Mute() : voiceOvers->UnMute();
    } else if (isVibrate) {
        if (gameVibrations) muted ? gameVibrations->Mute() : gameVibrations->UnMute();
    } else {
        RestoreListenerVolume();
        if (!muted) Use<Mixer>().SetListenerPaused(false);
        ShowOtherSwitches(!muted);
    }
}

void MuteButton::ShowIcon(bool muted) const {
    muteIcon->SetActive(muted);
    muteOffIcon->SetActive(!muted);
}

void MuteButton::ShowOtherSwitches(bool shown) const {
    if (commentatorButton) commentatorButton->SetActive(shown);
    // Outside the settings screen the music switch stays as it is.
    if (musicButton && isSettingsScreen) musicButton->SetActive(shown);
}

}  // namespace dunkora
