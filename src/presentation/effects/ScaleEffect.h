#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Makes its object pulse for ever, even while the game is paused.
class ScaleEffect : public Component {
public:
    /// Pulse relative to the object's own scale, not up to a fixed one.
    bool baseOnOrigScale = false;

private:
    void Start() override;
};

}  // namespace dunkora
