#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Moves the one ball that a match shows: fixed to the loose ball or a shooting hand, or gliding after a catcher's.
class IkBall : public Component {
public:
    void FixToTarget(Object& target);
    void FollowTarget(Object& target);

private:
    void LateUpdate() override;
    /// Ahead of the shadow and the trail that follow it.
    int UpdateOrder() const override { return -10; }

    Ref<Object> targetToFollow_;
    float moveSpeed_ = 0;
    bool fixedToTarget_ = false;
};

}  // namespace dunkora
