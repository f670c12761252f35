#pragma once

#include "platform/render/Drawable.h"

namespace dunkora {

/// Rays of light around a prize or a logo, fading out from a soft glow in the middle of its object's rectangle.
/// Drawn as shapes, it stays sharp at any size and needs no picture in memory, however large it is shown.
class Sunburst final : public Drawable {
public:
    void Draw(Painter& painter, const Bounds& rect) const override;
};

}  // namespace dunkora
