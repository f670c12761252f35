#pragma once

#include <array>
#include <functional>

#include "platform/scene/Component.h"

namespace dunkora {

class GameController;

/// Turns fingers, the mouse and keys into each person's direction. A pad answers far beyond its picture: to the whole
/// quarter of the screen that it stands in.
class MoveButton final : public Component {
public:
    Ref<GameController> gameController;
    /// Told each person's direction, to dress their pad.
    std::array<std::function<void(int)>, 2> looks;

private:
    void Update() override;
    int UpdateOrder() const override { return -100; }
    void DetectOnePlayerMove();
    void DetectTwoPlayerMove();
    void Move(int player, int direction);
};

}  // namespace dunkora
