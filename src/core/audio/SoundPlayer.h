#pragma once

#include "core/audio/GameSounds.h"

namespace dunkora {

/// Gives a button the general click, in a scene with or without the sound player.
class SoundPlayer final : public Component {
public:
    void Play_select() {
        if (GameSounds::instance) GameSounds::instance->Play_select();
    }
};

}  // namespace dunkora
