#pragma once

#include <optional>

#include "platform/render/Drawable.h"

namespace dunkora {

/// Fills its object's rectangle with `color`, with round corners. Unlike other drawables it blocks the pointer.
class Box final : public Drawable {
public:
    explicit Box(Color fill = kWhite, float cornerRadius = 0) : radius(cornerRadius) {
        color = fill;
        blocksPointer = true;
    }

    /// Held to half the shorter side, so a large one makes a pill.
    float radius;
    /// The colour at the lower edge, for a gradient.
    std::optional<Color> bottomColor;
    float borderWidth = 0;
    Color borderColor = kBlack;
    /// Blurs the edge over that distance, for a shadow or a glow.
    float softness = 0;

    void Draw(Painter& painter, const Bounds& rect) const override;
};

}  // namespace dunkora
