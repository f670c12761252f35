#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace dunkora {

/// Shows a random few of its decorations when it starts, and hides the rest.
class SpriteRandomizer : public Component {
public:
    std::vector<Ref<Object>> RandomObjects;
    int minObjects = 0;
    /// One more than the most that are shown.
    int maxObjects = 0;

private:
    void Start() override;
};

}  // namespace dunkora
