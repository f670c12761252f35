#pragma once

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

/// Asks whether to leave the game.
class ExitBox final : public Component {
public:
    void ExitGame();
};

}  // namespace dunkora
