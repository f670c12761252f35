#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class GameController;

/// Players, and the ball in their hands, pass in front of the hoops. This moves a loose ball behind the ring's front
/// and the net for as long as it could be dropping through them.
class BallDepth final : public Component {
public:
    explicit BallDepth(GameController& game);

private:
    void LateUpdate() override;

    Ref<GameController> game_;
};

}  // namespace dunkora
