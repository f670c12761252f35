/*
 * Plays the net's animations and times the gap since the last swish, which SwishMiddle and Shake
 * must wait out but SwishBack cuts through.
 */
#include "match/court/Net.h"

#include "match/court/Ball.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Time.h"

namespace dunkora {

Net::Net(Animator& anim) : anim_(anim) {}

void Net::Update() {
    timeSinceSwish_ += Time::Delta();
}

bool Net::IsSettled() const {
    // The clock starts at 1, so a new net counts as settled after just over one second instead of
    // two.
    constexpr float kSettlingTime = 2;
    return timeSinceSwish_ > kSettlingTime;
}

void Net::SwishMiddle() {
    if (!IsSettled()) return;
    anim_->SetTrigger("SwishMiddle");
    timeSinceSwish_ = 0;
}

void Net::SwishBack() {
    anim_->SetTrigger("SwishBack");
    timeSinceSwish_ = 0;
}

void Net::Shake() {
    if (IsSettled()) anim_->SetTrigger("Shake");
}

void NetTrigger::OnTriggerEnter(Collider& other) {
    const Ball* ball = Ball::Of(other);
    if (!ball) return;
    const bool bouncingAfterBasket = ball->didScore && !ball->canScore;
    if (!bouncingAfterBasket) std::invoke(reaction_, *net_);
}

}  // namespace dunkora
