#pragma once

#include <array>
#include <functional>

#include "platform/scene/Component.h"

namespace dunkora {

class GameController;

/// Turns fingers, the mouse and keys into each person's presses and releases of the jump control, which their player
/// sees for exactly one frame.
class JumpButton final : public Component {
public:
    Ref<GameController> gameController;
    /// Told whether each person's control is held, to dress their button.
    std::array<std::function<void(bool)>, 2> looks;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int UpdateOrder() const override { return -100; }

    void ClearEdges();
    void DetectOnePlayerJump();
    void DetectTwoPlayerJump();
    void Press(int player);
    void Release(int player);

    /// Where the last press began, as a fraction of the screen's height.
    float startPosY_ = 0;
    long shownInFrame_ = 0;
};

}  // namespace dunkora
