#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// The carriage that sweeps the waiting ball along the top of the board, so that timing the drop is the player's aim.
/// Disabled, it lets go and stands still; enabled again, it takes the ball back and goes on from there.
class Dropper final : public Component {
public:
    /// A sibling of the carriage.
    Ref<Object> ball;
    /// Grows into view when the ball is taken back.
    Ref<Object> ballPicture;
    /// How far it travels to either side, in its parent's units.
    float reach = 0;

private:
    void OnEnable() override;
    void Update() override;
    void Carry() const;

    float seconds_ = 0;
};

}  // namespace dunkora
