#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// Moves its object, at the start, to where an interface element stands.
class WorldObjectInUI : public Component {
public:
    Ref<Object> uiParent;

private:
    void Start() override;
};

}  // namespace dunkora
