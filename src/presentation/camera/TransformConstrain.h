#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// Pins its object to the place and the angle at which another is drawn.
class TransformConstrain : public Component {
public:
    Ref<Object> Target;
    bool ConstrainPosition = true;
    bool ConstrainRotation = false;

private:
    void LateUpdate() override;
};

}  // namespace dunkora
