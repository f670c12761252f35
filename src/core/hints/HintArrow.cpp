#include "core/hints/HintArrow.h"

#include "core/dialog/ModalDialog.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr Vec2 kBob{-0.35f, 0.35f};
constexpr float kBobTime = 0.5f;

}  // namespace

bool HintArrow::IsBehindDialog(const Object& object) {
    // Dialogs open one on top of another, so any beyond those that hold the object are in front of it.
    int holding = 0;
    for (const Object* above = &object; above; above = above->Parent())
        if (above->Get<ModalDialog>()) ++holding;
    return ModalDialog::NumModalsShowing() > holding;
}

void HintArrow::Start() {
    Tween::MoveLocal(object(), object().LocalPosition() + kBob * unit, kBobTime)
        .With(Ease::InOutSine)
        .PingPong()
        .Unscaled();
}

void HintArrow::LateUpdate() {
    // Through a dialog's veil the arrow would still catch the eye, and point at what cannot be touched.
    object().alpha = IsBehindDialog(object()) ? 0 : 1;
}

}  // namespace dunkora
