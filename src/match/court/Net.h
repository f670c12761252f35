#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Animator;

/// Moves the drawn net. A swish is left to play out before anything but a harder one may follow.
class Net final : public Component {
public:
    explicit Net(Animator& anim);

    void SwishMiddle();
    void SwishBack();
    void Shake();

private:
    void Update() override;
    bool IsSettled() const;

    Ref<Animator> anim_;
    float timeSinceSwish_ = 1;
};

/// A zone of the net, and what the net does when the ball enters it.
class NetTrigger final : public Component {
public:
    using Reaction = void (Net::*)();

    NetTrigger(Net& net, Reaction reaction) : net_(net), reaction_(reaction) {}

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Net> net_;
    Reaction reaction_;
};

}  // namespace dunkora
