#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Drifts its object along its own axes, at a speed drawn when it starts.
class SimpleSpriteTranslate : public Component {
public:
    /// Units a second.
    float minSpeed = 0;
    float maxSpeed = 0;
    float verticalSpeed = 0;
    /// Degrees a second.
    float rotateSpeed = 0;
    /// The object is destroyed at this age; 0 or less is never.
    float maxSecondsAlive = 0;
    bool animate = true;

private:
    void Start() override;
    void Update() override;

    float speed_ = 0;
    float secondsAlive_ = 0;
};

}  // namespace dunkora
