#include "core/hints/HintArrow.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr Vec2 kBob{-0.35f, 0.35f};
constexpr float kBobTime = 0.5f;

}  // namespace

void HintArrow::Start() {
    Tween::MoveLocal(object(), object().LocalPosition() + kBob * unit, kBobTime)
        .With(Ease::InOutSine)
        .PingPong()
        .Unscaled();
}

}  // namespace dunkora
