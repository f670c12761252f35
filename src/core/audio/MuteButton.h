#pragma once

#include <string_view>

#include "core/model/PrefKeys.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

namespace dunkora {

class GameVibrations;
class VoiceOvers;

/// An on/off switch for the music, the commentator or vibration, or, with none of those chosen, for all sound.
/// It keeps the choice in a preference, where 1 means off, and tells the component concerned.
class MuteButton final : public Component {
public:
    static constexpr const char* SOUND_OFF_PREF_KEY = prefs::kSoundOff;
    static constexpr const char* MUSIC_OFF_PREF_KEY = "MUSIC_OFF";
    static constexpr const char* COMMENTATOR_OFF_PREF_KEY = "COMMENTATOR_OFF";
    static constexpr const char* VIBRATE_OFF_PREF_KEY = "VIBRATE_OFF";
    /// The listener's volume while the sound is on.
    static constexpr float AUDIO_VOLUME = Mixer::kNormalListenerVolume;

    static bool IsSwitchedOff(std::string_view prefKey);
    /// For start-up: sets the listener as the master switch was left.
    static void RestoreListenerVolume();

    bool isMusic = false;
    bool isCommentator = false;
    bool isVibrate = false;
    bool isSettingsScreen = false;
    /// Shown while it is off, and while it is on.
    Ref<Object> muteIcon;
    Ref<Object> muteOffIcon;

    // These may all be empty. The master switch hides the first two while the sound is off.

    Ref<Object> musicButton;
    Ref<Object> commentatorButton;
    Ref<VoiceOvers> voiceOvers;
    Ref<GameVibrations> gameVibrations;

    void OnClick();
    bool CheckIfMuted() const;

private:
    void Start() override;
    bool IsMaster() const { return !isMusic && !isCommentator && !isVibrate; }
    const char* PrefKey() const;
    void ShowIcon(bool muted) const;
    void ShowOtherSwitches(bool shown) const;
    void Apply(bool muted) const;
};

}  // namespace dunkora
