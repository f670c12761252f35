/*
 * Carries the ball to a target's drawn place each frame, either glued to it after FixToTarget or
 * chasing it at a rising speed after FollowTarget. The rotation is copied at once in both modes.
 */
#include "presentation/look/IkBall.h"

#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

// Units and seconds.
constexpr float kFirstSpeed = 4;
constexpr float kTopSpeed = 9;
constexpr float kAcceleration = 9;

}  // namespace

void IkBall::FixToTarget(Object& target) {
    targetToFollow_ = target;
    fixedToTarget_ = true;
}

void IkBall::FollowTarget(Object& target) {
    targetToFollow_ = target;
    fixedToTarget_ = false;
    // Each chase starts slowly again, even when the last one had reached full speed.
    moveSpeed_ = kFirstSpeed;
}

void IkBall::LateUpdate() {
    if (!targetToFollow_) return;
    Vec2 step = targetToFollow_->DrawnPosition() - object().Position();
    if (!fixedToTarget_) {
        // From 4 units a second, the top speed of 9 is reached after 5/9 of a second.
        moveSpeed_ = std::min(moveSpeed_ + kAcceleration * Time::Delta(), kTopSpeed);
        const float reach = moveSpeed_ * Time::Delta();
        // A step within reach is taken whole, so the ball never overshoots and a step of zero
        // length is never normalized.
        if (glm::length(step) > reach) step = glm::normalize(step) * reach;
    }
    object().SetPosition(object().Position() + step);
    object().SetRotation(targetToFollow_->DrawnRotation());
}

}  // namespace dunkora
