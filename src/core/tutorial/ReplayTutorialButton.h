#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace dunkora {

/// Plays the tutorial again from its first step, whatever the stored progress says.
class ReplayTutorialButton final : public Component {
public:
    std::string scene = "GamePlay";

    void OnClick();
};

}  // namespace dunkora
