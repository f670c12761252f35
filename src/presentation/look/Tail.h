#pragma once

#include <string_view>

#include "platform/render/Trail.h"

namespace dunkora {

/// Keeps a trail on the object it follows.
class Tail : public Component {
public:
    Ref<Object> parent;
    Ref<Trail> trailRenderer;

    /// Draws the trail just behind "Player" or "Player2".
    void SetSortingLayerName(std::string_view name);

private:
    void LateUpdate() override;
};

}  // namespace dunkora
