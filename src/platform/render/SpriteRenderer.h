#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace dunkora {

/// Draws a sprite with its pivot on the object, at `Sprite::kPixelsPerUnit`.
class SpriteRenderer final : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite picture, int order = 0, SortingLayer layer = SortingLayer::Default);

    Sprite sprite;
    bool flipX = false;

    void Draw(Painter& painter, const Bounds& rect) const override;
};

}  // namespace dunkora
