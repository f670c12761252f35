#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Pops its object up each time it is shown, and hides it again some fifty frames later.
class BubbleEffect : public Component {
private:
    void OnEnable() override;
    void Update() override;

    int framesShown_ = 0;
};

}  // namespace dunkora
