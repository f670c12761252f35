#pragma once

#include "core/audio/MuteButton.h"
#include "scenes/kit/Widget.h"

namespace dunkora {

enum class SoundSwitch { Master, Music, Commentator, Vibration };

/// A toggle that shows and changes one of the sound settings.
kit::Widget<MuteButton> BuildSoundSwitch(Object& parent, SoundSwitch kind);

}  // namespace dunkora
