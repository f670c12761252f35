#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// Tells a shooter that the ball was let go early, or late: it appears over the spot, drifts a little and goes.
class ReleaseLabel final : public Component {
public:
    Ref<Object> label;
    /// In world units.
    Vec2 drift{};

    void Show(float shooterX);

private:
    Routine Drift(float x);

    RoutineHandle showing_;
};

}  // namespace dunkora
