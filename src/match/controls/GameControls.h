#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// The root of the on-screen controls. While it is hidden they do not run.
class GameControls final : public Component {
public:
    Ref<Object> moveButton, jumpButton;

    /// Sizes the move pad and the jump button to the camera's zoom.
    void SetScales(float scale) {
        for (const Ref<Object>& control : {moveButton, jumpButton})
            if (control) control->SetLocalScale(scale);
    }
};

}  // namespace dunkora
