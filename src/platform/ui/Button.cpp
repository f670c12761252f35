/*
 * Folds three flags, set by pointer events and SetInteractable, into one state and hands it to
 * `look`, but only while the button is live.
 */
#include "platform/ui/Button.h"

namespace dunkora {

void Button::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    Restyle();
}

ButtonState Button::State() const {
    if (!interactable_) return ButtonState::Disabled;
    if (pressed_) return ButtonState::Pressed;
    return hovered_ ? ButtonState::Hovered : ButtonState::Normal;
}

void Button::OnEnable() {
    // A hover or press from before it was disabled must not show when it comes back.
    hovered_ = pressed_ = false;
    Restyle();
}

void Button::OnHover(bool over) {
    hovered_ = over;
    Restyle();
}

void Button::OnPress(bool pressed) {
    pressed_ = pressed;
    Restyle();
}

void Button::OnClick() {
    // Called through a copy, since the action may give the button another.
    if (const auto action = onClick; action && interactable_) action();
}

void Button::Restyle() const {
    if (look && IsLive()) look(State());
}

}  // namespace dunkora
