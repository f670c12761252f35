#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class PlayerController;

/// Describes the left-hand player as a defender, for the computer to read when it has the ball. "In front" is between
/// the computer and the hoop it attacks.
class PlayerState final : public Component {
public:
    enum class Location {
        VeryFarInFrontOfBall,
        FarInFrontOfBall,
        DirectlyInFrontOfBall,
        DirectlyOnTopOfBall,
        DirectlyBehindBall,
        FarBehindBall,
    };
    enum class Momentum { None, MovingToBall, MovingAwayFromBall };
    enum class Action { None, WindingUpJump, JumpingOnTheWayUp, JumpingOnTheWayDown };

    Ref<PlayerController> pc;

    Location currentLocation = Location::VeryFarInFrontOfBall;
    Momentum currentMomentum = Momentum::None;
    Action currentAction = Action::None;

private:
    void FixedUpdate() override;
    Action ReadAction() const;
};

}  // namespace dunkora
