#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// Enlarges the interface that stands in the world when the screen is squarish, or shrinks it for two players.
class BballWorldCanvas : public Component {
private:
    void Awake() override;
    void OnScreenResized() override;

    Vec2 sceneScale_{1, 1};
};

}  // namespace dunkora
