#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// The hinge of a drawn ring, which gives under a dunker and springs back.
class HoopVisualAnchor final : public Component {
public:
    /// The left-hand hoop.
    bool isEnemy = false;

    void PullDownHoop();

private:
    void FixedUpdate() override;

    bool isPulledDown_ = false;
    float pulledDownTime_ = 0;
};

}  // namespace dunkora
