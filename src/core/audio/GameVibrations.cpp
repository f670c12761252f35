/*
 * Passes haptics to the device unless muted; the event methods all end in Vibrate or Play, where
 * isMuted_ is checked. Start applies the saved switch.
 */
#include "core/audio/GameVibrations.h"

#include "core/audio/MuteButton.h"
#include "platform/Log.h"

namespace dunkora {

void GameVibrations::Awake() {
    Log::Debug("Vibrations are ready");
    instance = *this;
}

void GameVibrations::Start() {
    if (MuteButton::IsSwitchedOff(MuteButton::VIBRATE_OFF_PREF_KEY)) Mute();
}

void GameVibrations::UnMute() {
    // The preference is read again, so lifting a temporary mute cannot override the user's choice.
    if (!MuteButton::IsSwitchedOff(MuteButton::VIBRATE_OFF_PREF_KEY)) isMuted_ = false;
}

// Bounces other than the first two are not felt.
void GameVibrations::PlayBounce(int bounceNum) const {
    if (bounceNum == 1) Play(Haptic::LightImpact);
    if (bounceNum == 2) Play(Haptic::Selection);
}

void GameVibrations::Vibrate() const {
    if (!isMuted_) Use<Device>().Vibrate();
}

void GameVibrations::Play(Haptic kind) const {
    if (!isMuted_) Use<Device>().PlayHaptic(kind);
}

}  // namespace dunkora
