#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace dunkora {

/// Draws a sprite in its object's rectangle.
class Image final : public Drawable {
public:
    enum class Fit {
        /// As large as fits, keeping its shape.
        Contain,
        /// Fills the rectangle, keeping its shape and losing its edges.
        Cover,
        Stretch,
        /// Stretches between the sprite's borders.
        Sliced,
    };

    Image() = default;
    explicit Image(Sprite picture, Fit howToFit = Fit::Contain) : sprite(std::move(picture)), fit(howToFit) {}

    Sprite sprite;
    Fit fit = Fit::Contain;
    /// The share that is shown, from the left. Not for a sliced image.
    float fillAmount = 1;
    /// Units for each pixel of a sliced sprite's borders.
    float borderScale = 1;

    void Draw(Painter& painter, const Bounds& rect) const override;
};

}  // namespace dunkora
