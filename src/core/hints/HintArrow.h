#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Makes an arrow that points down and to the right bob toward its target, also while the game is frozen.
class HintArrow final : public Component {
public:
    /// The length of one world unit where the arrow stands; the default suits a canvas.
    float unit = 60;

private:
    void Start() override;
};

}  // namespace dunkora
