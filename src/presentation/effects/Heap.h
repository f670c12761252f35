#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace dunkora {

/// One square icon fanned out several times, so that more looks like more. The front one is as tall as the rectangle.
class Heap final : public Drawable {
public:
    Sprite sprite;
    /// Odd numbers look best.
    int count = 1;

    void Draw(Painter& painter, const Bounds& rect) const override;
};

}  // namespace dunkora
