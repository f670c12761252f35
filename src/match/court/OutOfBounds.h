#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class GameController;

/// A zone beyond a baseline. A ball that gets here untouched is an air ball, and the commentator says so.
class OutOfBounds final : public Component {
public:
    explicit OutOfBounds(GameController& game);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<GameController> game_;
};

}  // namespace dunkora
