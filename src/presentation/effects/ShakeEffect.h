#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// Jitters an object around the place it had when this component was enabled, and holds it there otherwise.
class ShakeEffect : public Component {
public:
    /// The component's own object when left empty.
    Ref<Object> objTransform;
    /// Seconds left.
    float shakeDuration = 0;
    /// The radius, in local units.
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

    /// Replaces any shake that is running.
    void Shake(float duration, float amt);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Vec2 originalPos_{};
};

}  // namespace dunkora
