#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Ball;
class PlayerController;

/// One of a player's three zones that take the ball. Any of them catches a loose ball; the one at the feet also picks
/// it off the floor, and the one at the body steals it from a tired opponent.
class BallCatcher final : public Component {
public:
    enum class Height { Low, Middle, High };

    BallCatcher(PlayerController& player, Height height);

private:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void EnterUnderHoop();
    bool CanTake(const Ball& ball) const;
    void GetTheBall(Ball& ball);
    void Intercept() const;
    void PlayCatch() const;
    bool CanSteal() const;
    void Steal();

    Ref<PlayerController> pc_;
    Height height_;
    float checkOverlapTimer_ = 0;
};

}  // namespace dunkora
