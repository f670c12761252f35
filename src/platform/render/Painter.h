#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/Pixels.h"
#include "platform/render/Sprite.h"
#include "platform/text/Font.h"

namespace dunkora {

class Batch;
class TextureCache;
struct Texture;

/// What a drawable draws with. Coordinates are the drawable's own; shapes get smooth edges at any size.
class Painter {
public:
    struct StripPoint {
        Vec2 position;
        float width;
        Color color;
    };

    /// `toTarget` leads to the target's pixels, of which `clip` may be touched.
    Painter(Batch& batch, TextureCache& textures, const Affine& toTarget, const Bounds& clip, float alpha);

    /// A painter for a space nested in this one.
    Painter Transformed(const Affine& inner) const;

    /// Stretches the sprite over `area`, and shows the `part` of it given as fractions from the bottom left.
    void DrawSprite(const Sprite& sprite, const Bounds& area, Color tint, const Bounds& part = {{0, 0}, {1, 1}});
    /// Stretches only the middle; the borders keep `borderScale` units for each pixel of the SVG.
    void DrawSliced(const Sprite& sprite, const Bounds& area, Color tint, float borderScale);
    void DrawPixels(const std::shared_ptr<const Pixels>& pixels, const Bounds& area, Color tint = kWhite);
    /// One line from the left end of its baseline; with `outline` above 0, the letters grown by that much.
    void DrawText(std::string_view line, Font font, float size, Vec2 baseline, Color color, float outline = 0);

    /// `softness` blurs the edge over that distance, for shadows and glows.
    void FillRounded(const Bounds& area, float radius, Color top, Color bottom, float softness = 0);
    void FillRounded(const Bounds& area, float radius, Color color) { FillRounded(area, radius, color, color); }
    /// A border just inside `area`.
    void StrokeRounded(const Bounds& area, float radius, float width, Color color);
    void FillCircle(Vec2 centre, float radius, Color color);
    void FillConvex(std::span<const Vec2> corners, Color color);
    /// Each corner in its own colour, blended across triangles fanned out from the first corner.
    void FillConvex(std::span<const Vec2> corners, std::span<const Color> colors);
    void StrokePath(std::span<const Vec2> points, float width, Color color);
    /// A path whose width and colour change along it.
    void DrawStrip(std::span<const StripPoint> points);

private:
    /// Draws the `shown` part of a texture; `placement` leads from the texture's area to the target.
    void DrawTexture(const Texture* texture, const Bounds& shown, const Affine& placement, Color tint);
    /// Adds one vertex for each point, and answers the first one's index.
    int AddRing(std::span<const Vec2> points, const std::function<Color(Vec2)>& colorAt);
    void JoinRings(int inner, int outer, int count);
    void FillRing(int first, int count);
    bool IsHidden(const Bounds& area, Color color) const;
    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha_); }
    /// One pixel of the target, in own units.
    float PixelSize() const;

    Batch& batch_;
    TextureCache& textures_;
    Affine toTarget_;
    Bounds clip_;
    float alpha_;
};

}  // namespace dunkora
