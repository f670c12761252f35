#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class ShakeEffect;

/// The rim: it rattles when the ball hits it.
class Hoop final : public Component {
public:
    explicit Hoop(ShakeEffect& hoopVisual);

private:
    void Update() override;
    void OnCollisionEnter(Collider& other) override;

    Ref<ShakeEffect> hoopVisual_;
    float timeSinceHit_ = 1;
};

/// The board: it thuds when the ball hits it.
class BackBoard final : public Component {
public:
    explicit BackBoard(ShakeEffect& hoopVisual);

private:
    void OnCollisionEnter(Collider& other) override;

    Ref<ShakeEffect> hoopVisual_;
};

}  // namespace dunkora
