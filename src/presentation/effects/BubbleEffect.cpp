/*
 * Times the bubble by counting updates, so its life depends on the frame rate: it starts to settle
 * on the 20th and is hidden on the 51st. At 60 frames a second, hiding comes before the settling
 * tween's full second is over.
 */
#include "presentation/effects/BubbleEffect.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr float kPoppedScale = 1.1f;
constexpr float kPopSeconds = 0.25f;
constexpr float kSettleSeconds = 1;
constexpr int kSettleFrame = 20;
constexpr int kLastFrame = 50;

}  // namespace

void BubbleEffect::OnEnable() {
    framesShown_ = 0;
    Tween::Scale(object(), Vec2(kPoppedScale), kPopSeconds).With(Ease::OutExpo);
}

void BubbleEffect::Update() {
    ++framesShown_;
    if (framesShown_ == kSettleFrame) Tween::Scale(object(), Vec2(1), kSettleSeconds).With(Ease::OutExpo);
    if (framesShown_ > kLastFrame) object().SetActive(false);
}

}  // namespace dunkora
