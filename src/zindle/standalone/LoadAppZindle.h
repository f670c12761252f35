#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// The stand-alone game's start-up: counts the launch, makes the board a score game and opens it.
class LoadAppZindle final : public Component {
public:
    /// Hidden at the first launch.
    Ref<Object> hintMsg;

private:
    void Start() override;
};

}  // namespace dunkora
