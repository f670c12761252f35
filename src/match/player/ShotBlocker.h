#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Ball;
class PlayerController;

/// A box at a player's raised hands. In the air it swats back the opponent's shot, or only tips it. It is wider under
/// the player's own hoop.
class ShotBlocker final : public Component {
public:
    static constexpr Vec2 kNarrowBox{0.12f, 1};

    ShotBlocker(PlayerController& player, Collider& box);

private:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Block(Ball& ball) const;
    void Celebrate(bool onlyTipped) const;

    Ref<PlayerController> pc_;
    Ref<Collider> box_;
    bool wideShotBlocker_ = false;
};

}  // namespace dunkora
