/*
 * Starts one endless tween and keeps no state; the pulse swings between the scale the object has
 * at that moment and a peak.
 */
#include "presentation/effects/ScaleEffect.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr float kRelativePeak = 1.2f;
constexpr float kFixedPeak = 1.1f;
constexpr float kSwellSeconds = 0.35f;

}  // namespace

void ScaleEffect::Start() {
    // An object at scale 0.5 peaks at 0.6 when relative, and at 1.1 otherwise.
    const Vec2 peak = baseOnOrigScale ? object().LocalScale() * kRelativePeak : Vec2(kFixedPeak);
    Tween::Scale(object(), peak, kSwellSeconds).With(Ease::InOutSine).PingPong().Unscaled();
}

}  // namespace dunkora
