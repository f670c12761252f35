/*
 * Tilts the hoop on a pull and, once the hold has run out in FixedUpdate, turns it back to level.
 */
#include "match/court/HoopVisualAnchor.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr float kTiltDegrees = 4;
constexpr float kPullSeconds = 0.35f;
constexpr float kHeldSeconds = 0.7f;
constexpr float kReturnSeconds = 0.25f;

}  // namespace

void HoopVisualAnchor::PullDownHoop() {
    Tween::Rotate(object(), isEnemy ? -kTiltDegrees : kTiltDegrees, kPullSeconds).With(Ease::OutQuad).Unscaled();
    isPulledDown_ = true;
}

void HoopVisualAnchor::FixedUpdate() {
    if (!isPulledDown_) return;
    pulledDownTime_ += Time::Delta();
    // The hold counts from the pull, so at normal speed the 0.35-second tilt takes up half of the
    // 0.7 seconds.
    if (pulledDownTime_ < kHeldSeconds) return;
    Tween::Rotate(object(), 0, kReturnSeconds).With(Ease::OutQuad).Unscaled();
    isPulledDown_ = false;
    pulledDownTime_ = 0;
}

}  // namespace dunkora
