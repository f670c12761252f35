#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class RigidBody;

/// The ball of the board. It rides the dropper until it is let go, then falls under physics, sounding its bounces.
class Zindle final : public Component {
public:
    static constexpr char kTag[] = "Ball";
    /// The tag of every surface on which a bounce is heard.
    static constexpr char kGroundTag[] = "Ground";

    Ref<RigidBody> body;
    Ref<Object> trail;
    /// Carries the ball for as long as it is enabled.
    Ref<Component> hover;

    void Reset();
    void Drop();

    void OnReachedPrizeSlot() { reachedPrizeSlot_ = true; }
    bool DidReachPrizeSlot() const { return reachedPrizeSlot_; }

private:
    void Update() override;
    void OnCollisionEnter(Collider& other) override;
    void BounceInSlot();

    bool reachedPrizeSlot_ = false;
    int numBouncesInSlot_ = 0;
    /// Since the last reset, the wait at the top included.
    float secondsAlive_ = 0;
};

}  // namespace dunkora
