#pragma once

#include <string>

#include "platform/render/Pixels.h"
#include "platform/render/Sprite.h"
#include "platform/text/Font.h"

namespace dunkora {

/// A sprite or a line of text turned into pixels, with the clear margin cut away.
struct Raster {
    Pixels pixels;
    /// What the pixels cover: in the SVG's pixels from its bottom left, or in ems from the start of the baseline.
    Bounds area;
    bool opaque = false;
};

/// `scale` is pixels for each of the SVG's. A large picture is made in bands side by side, unless `inBands` is false.
/// Safe on any thread.
Raster RasteriseSprite(const Sprite::Source& sprite, float scale, bool inBands = true);
/// The whole picture, clear margins and all, `width` pixels wide and as tall as its proportions make it: for an icon,
/// which keeps its place in its square. Safe on any thread.
Pixels RasteriseWholeSprite(const Sprite::Source& sprite, int width);
/// In white. `scale` is pixels to the em, and `outline` is in ems.
Raster RasteriseText(const std::string& line, Font font, float scale, float outline);

}  // namespace dunkora
