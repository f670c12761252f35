#pragma once

#include "core/audio/GameSounds.h"

namespace dunkora {

/// Asks for the platform's in-app review prompt. The desktop has none, so the press is only heard.
class RequestRatingButton final : public Component {
public:
    void OnClick() { GameSounds::instance->Play_select(); }
};

}  // namespace dunkora
