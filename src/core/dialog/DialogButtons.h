#pragma once

#include <functional>

#include "core/dialog/ModalDialog.h"
#include "platform/scene/Component.h"

namespace dunkora {

class ShowDialogButton final : public Component {
public:
    Ref<Object> objectToShow;

    void OnClick();
};

class CloseButton final : public Component {
public:
    Ref<Object> objectToClose;

    void Close();
};

/// Lets the back key do what the close control of its dialog does, when the key went down and up while that dialog
/// was in front.
class BackKeyCloser final : public Component {
public:
    Ref<ModalDialog> dialog;
    std::function<void()> close;

private:
    void OnEnable() override { pressedInFront_ = false; }
    void Update() override;

    bool pressedInFront_ = false;
};

/// Asks whether to leave the game.
class ExitBox final : public Component {
public:
    void ExitGame();
};

}  // namespace dunkora
