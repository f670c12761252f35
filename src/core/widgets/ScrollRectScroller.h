#pragma once

#include <optional>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class ScrollView;

/// Glides a scroll view to a normalised position. Just after the screen opens it jumps there instead.
class ScrollRectScroller final : public Component {
public:
    Ref<ScrollView> scrollRect;
    float scrollTime = 0.35f;

    void SetPos(float posX, float posY);
    void SetHorizontalPos(float pos);

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        float time = 0;
    };

    void Update() override;

    std::optional<Glide> glide_;
    float timeAlive_ = 0;
};

}  // namespace dunkora
