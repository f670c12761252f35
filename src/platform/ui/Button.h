#pragma once

#include <functional>

#include "platform/ui/Control.h"

namespace dunkora {

enum class ButtonState { Normal, Hovered, Pressed, Disabled };

/// Calls `onClick` when a pointer goes down and up on it. It draws nothing itself: `look` dresses its parts.
class Button final : public Control {
public:
    Button() = default;
    explicit Button(std::function<void()> action) : onClick(std::move(action)) {}

    std::function<void()> onClick;
    /// Called when the button is enabled and at every change of state.
    std::function<void(ButtonState)> look;

    bool IsInteractable() const { return interactable_; }
    /// A button that is not interactable still keeps the pointer from what is behind it.
    void SetInteractable(bool interactable);
    ButtonState State() const;

private:
    void OnEnable() override;
    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void Restyle() const;

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace dunkora
