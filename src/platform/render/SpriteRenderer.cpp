/*
 * Draws the sprite around the origin of its object; `flipX` scales x by -1 there, so the picture
 * mirrors about its pivot and not its middle.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"

namespace dunkora {

SpriteRenderer::SpriteRenderer(Sprite picture, int order, SortingLayer layer) : sprite(std::move(picture)) {
    sortingOrder = order;
    sortingLayer = layer;
}

void SpriteRenderer::Draw(Painter& painter, const Bounds& /*rect*/) const {
    painter.Transformed(Affine::From({}, 0, {flipX ? -1 : 1, 1})).DrawSprite(sprite, sprite.WorldBounds(), color);
}

}  // namespace dunkora
