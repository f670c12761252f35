/*
 * Turns sprites, pixels and text, given in a drawable's own coordinates, into textured quads in
 * the batch. Each kind is first dropped if it is hidden, then gets a texture from the cache, for
 * sprites and text at the scale it will have on the target, and ends in DrawTexture, which adds
 * the vertices. A texture without a handle adds nothing, so the caller has to paint again once it
 * is made.
 */
#include "platform/render/Painter.h"

#include "platform/render/Batch.h"
#include "platform/render/TextureCache.h"

namespace dunkora {
namespace {

/// The stretch that lays `from` over `to`.
Affine Mapping(const Bounds& from, const Bounds& to) {
    // Laying 10..30 over 100..140 gives a scale of 2 and an origin of 100 - 20 = 80. `from` must
    // not be empty, as its size divides.
    const Vec2 scale = to.Size() / from.Size();
    return Affine::From(to.min - from.min * scale, 0, scale);
}

float LargerScale(const Affine& transform) {
    const Vec2 scale = transform.Scale();
    return std::max(scale.x, scale.y);
}

}  // namespace

Painter::Painter(Batch& batch, TextureCache& textures, const Affine& toTarget, const Bounds& clip, float alpha)
    : batch_(batch), textures_(textures), toTarget_(toTarget), clip_(clip), alpha_(alpha) {}

Painter Painter::Transformed(const Affine& inner) const {
    return {batch_, textures_, toTarget_ * inner, clip_, alpha_};
}

bool Painter::IsHidden(const Bounds& area, Color color) const {
    return color.a * alpha_ <= 0 || toTarget_(area).Intersection(clip_).IsEmpty();
}

// At 4 target pixels to a unit this is 0.25. A scale of zero makes it infinite, which FillConvex
// and DrawStrip check for.
float Painter::PixelSize() const {
    return 1 / LargerScale(toTarget_);
}

void Painter::DrawTexture(const Texture* texture, const Bounds& shown, const Affine& placement, Color tint) {
    if (!texture || !texture->handle) return;
    const Bounds part = shown.Intersection(texture->area);
    if (part.IsEmpty()) return;
    tint = Faded(tint);
    // Blending can be left out only for an opaque texture under a full tint, so the painter's own
    // alpha has to be in the tint by now.
    batch_.Begin(texture, clip_, !texture->opaque || tint.a < 1);
    const auto corner = [&](float x, float y) {
        // Own coordinates run upward but texture rows run downward, so the bottom of the area gets
        // 1 as its second coordinate.
        const Vec2 uv = glm::clamp((Vec2(x, y) - texture->area.min) / texture->area.Size(), 0.f, 1.f);
        return batch_.AddVertex(placement({x, y}), tint, {uv.x, 1 - uv.y});
    };
    const int first = corner(part.min.x, part.min.y);
    corner(part.max.x, part.min.y);
    corner(part.max.x, part.max.y);
    corner(part.min.x, part.max.y);
    batch_.AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::DrawSprite(const Sprite& sprite, const Bounds& area, Color tint, const Bounds& part) {
    if (!sprite || IsHidden(area, tint)) return;
    const Bounds whole{{}, sprite.Size()};
    const Affine placement = toTarget_ * Mapping(whole, area);
    DrawTexture(textures_.ForSprite(sprite, LargerScale(placement)), {whole.At(part.min), whole.At(part.max)},
                placement, tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Bounds& area, Color tint, float borderScale) {
    if (!sprite || IsHidden(area, tint)) return;
    const Sprite::Source& source = *sprite.Definition();
    const Texture* texture = textures_.ForSprite(sprite, borderScale / PixelSize());
    // Borders wider than the area shrink until they meet.
    const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / glm::max(source.sliceMin + source.sliceMax, Vec2(1)));
    // Four cuts on each axis bound three columns and three rows. With borders of 20 and 20 on an
    // area 30 wide and a `borderScale` of 1, the scale is 30 / 40 = 0.75, so each border takes 15
    // and the middle nothing.
    const Vec2 from[] = {{}, source.sliceMin, source.size - source.sliceMax, source.size};
    const Vec2 to[] = {area.min, area.min + source.sliceMin * scale, area.max - source.sliceMax * scale, area.max};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* cuts) {
                return Bounds{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            // A border of zero makes an empty cell, by whose size Mapping would divide.
            if (!cell(from).IsEmpty())
                DrawTexture(texture, cell(from), toTarget_ * Mapping(cell(from), cell(to)), tint);
        }
}

void Painter::DrawPixels(const std::shared_ptr<const Pixels>& pixels, const Bounds& area, Color tint) {
    if (!pixels || IsHidden(area, tint)) return;
    const Texture* texture = textures_.ForPixels(pixels);
    DrawTexture(texture, texture->area, toTarget_ * Mapping(texture->area, area), tint);
}

void Painter::DrawText(std::string_view line, Font font, float size, Vec2 baseline, Color color, float outline) {
    // No letter is wider than this many ems.
    constexpr float kWidestLetter = 1.5f;
    // A generous guess, made before any raster is asked for: 4 bytes at size 10 reach 60 to the
    // right and 15 up. Letters of several bytes only widen it.
    const Bounds reach{baseline - size, baseline + size * kWidestLetter * Vec2(line.size(), 1)};
    if (line.empty() || IsHidden(reach, color)) return;

    Affine placement = toTarget_ * Affine::From(baseline, 0, Vec2(size));
    const Texture* texture = textures_.ForText(line, font, LargerScale(placement), outline / size);
    if (!texture) return;
    // Letters are sharpest when their pixels fall on the target's.
    if (placement.linear[0].y == 0) placement.origin = glm::round(placement.origin);
    DrawTexture(texture, texture->area, placement, color);
}

}  // namespace dunkora
