#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Ball;
class GameController;
class ShakeEffect;
class StarBurst;

/// Sits in the middle of a ring and counts a ball whose centre drops through it.
class BasketTrigger final : public Component {
public:
    Ref<GameController> gameController;
    /// The basket that player 2 attacks.
    bool isEnemyBasket = false;
    Ref<ShakeEffect> hoopVisual;
    Ref<StarBurst> starParticles;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    bool DroppedThrough(const Ball& ball) const;
    void Score(Ball& ball);
};

}  // namespace dunkora
