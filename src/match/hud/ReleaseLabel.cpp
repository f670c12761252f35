/*
 * Places the label at the shooter's x after a short delay, moves it and hides it again. Show stops
 * the previous run first, so that its pending hide can't cut the new one short.
 */
#include "match/hud/ReleaseLabel.h"

#include "platform/animation/Tween.h"

namespace dunkora {
namespace {

constexpr float kDelay = 0.05f;
constexpr float kDriftTime = 0.35f;
// Counted from the start of the drift, so the label rests for 1.65 s.
constexpr float kShownTime = 2;

}  // namespace

void ReleaseLabel::Show(float shooterX) {
    showing_.Stop();
    showing_ = StartRoutine(Drift(shooterX));
}

Routine ReleaseLabel::Drift(float x) {
    co_await Seconds(kDelay);
    const Vec2 start{x, 0};
    label->SetLocalPosition(start);
    label->SetActive(true);
    Tween::MoveLocal(*label, start + drift, kDriftTime).With(Ease::OutSine);
    co_await Seconds(kShownTime);
    label->SetActive(false);
}

}  // namespace dunkora
