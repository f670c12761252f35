/*
 * Moves the carriage and the waiting ball together along one sine wave, whose phase is kept while
 * the component is disabled.
 */
#include "zindle/board/Dropper.h"

#include <cmath>

#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

/// There and back.
constexpr float kSweepSeconds = 3.8f;
constexpr float kGrowSeconds = 0.35f;

}  // namespace

void Dropper::OnEnable() {
    Carry();
    Tween::Scale(ballPicture->Scaled(0), {1, 1}, kGrowSeconds).With(Ease::OutBack);
}

void Dropper::Update() {
    seconds_ = std::fmod(seconds_ + Time::Delta(), kSweepSeconds);
    Carry();
}

void Dropper::Carry() const {
    // With a reach of 2, x is 2 at 0.95 s, 0 at 1.9 s and -2 at 2.85 s.
    const Vec2 position{reach * std::sin(2 * kPi * seconds_ / kSweepSeconds), object().LocalPosition().y};
    object().SetLocalPosition(position);
    ball->SetLocalPosition(position);
}

}  // namespace dunkora
