/*
 * Builds a toggle for one sound setting, taking its name, icon and text from a table, and adds the
 * `MuteButton` that handles its clicks.
 */
#include "scenes/shared/SoundSwitches.h"

#include "scenes/kit/Controls.h"

namespace dunkora {
namespace {

struct SwitchLook {
    const char* name;
    const char* icon;
    const char* term;
};

// Kept in the order of `SoundSwitch`, whose value is the index: `Commentator` is 2 and takes the
// third row.
constexpr SwitchLook kLooks[] = {
    {"SoundSwitch", "sound", "SOUND"},
    {"MusicSwitch", "music", "MUSIC"},
    {"CommentatorSwitch", "commentator", "COMMENTATOR"},
    {"VibrationSwitch", "vibrate", "VIBRATION"},
};

}  // namespace

kit::Widget<MuteButton> BuildSoundSwitch(Object& parent, SoundSwitch kind) {
    const SwitchLook& look = kLooks[static_cast<int>(kind)];
    auto toggle = kit::Toggle(parent, look.icon, Term{look.term}, {}).Named(look.name);
    auto& mute = toggle.Add<MuteButton>();
    // `Master` leaves all three flags false.
    mute.isMusic = kind == SoundSwitch::Music;
    mute.isCommentator = kind == SoundSwitch::Commentator;
    mute.isVibrate = kind == SoundSwitch::Vibration;
    mute.muteIcon = toggle.off;
    mute.muteOffIcon = toggle.on;
    toggle->onClick = Bind(mute, &MuteButton::OnClick);
    return {toggle, mute};
}

}  // namespace dunkora
