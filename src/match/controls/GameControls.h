#pragma once

#include <functional>

#include "platform/scene/Object.h"

namespace dunkora {

/// How one person's controls are drawn: in full for fingers and the mouse, or quietly while the keyboard is in use, so
/// that a player behind them stays in plain sight.
enum class ControlsLook { Full, Quiet };

/// The root of the on-screen controls. While it is hidden they do not run. For one person it follows what they play
/// with: a key that plays makes the controls quiet, a touch or a click brings them back in full.
class GameControls final : public Component {
public:
    Ref<Object> moveButton, jumpButton;
    /// Dresses the controls in a look; left empty where the look never changes.
    std::function<void(ControlsLook)> dress;

    /// Sizes the move pad and the jump button to the camera's zoom.
    void SetScales(float scale) {
        for (const Ref<Object>& control : {moveButton, jumpButton})
            if (control) control->SetLocalScale(scale);
    }

    ControlsLook Look() const { return look_; }

private:
    void Start() override;
    void Update() override;
    int UpdateOrder() const override { return -100; }
    void Dress(ControlsLook look);

    ControlsLook look_ = ControlsLook::Full;
};

}  // namespace dunkora
