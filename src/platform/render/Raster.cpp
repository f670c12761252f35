#include "platform/render/Raster.h"

#include <cstring>

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/scene/Services.h"
#include "platform/text/Typefaces.h"

namespace dunkora {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

const std::uint8_t* PixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch + std::ptrdiff_t{x} * 4;
}

/// Opacity is the fourth byte in both libraries' output.
int AlphaAt(const SDL_Surface& surface, int x, int y) {
    return PixelAt(surface, x, y)[3];
}

bool IsOpaque(const SDL_Surface& surface, const SDL_Rect& part) {
    // Where two shapes share an edge, their smoothed coverage falls a little short of whole.
    constexpr int kNearlyOpaque = 250;
    for (int y = 0; y < part.h; ++y)
        for (int x = 0; x < part.w; ++x)
            if (AlphaAt(surface, x, y) < kNearlyOpaque) return false;
    return part.w > 0 && part.h > 0;
}

/// Around all that shows, with one clear pixel to spare so that filtering keeps the edge smooth.
SDL_Rect InkedPart(const SDL_Surface& surface) {
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        int first = 0;
        int last = surface.w - 1;
        while (first <= last && AlphaAt(surface, first, y) == 0) ++first;
        if (first > last) continue;
        while (AlphaAt(surface, last, y) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    return {left - 1, top - 1, right - left + 3, bottom - top + 3};
}

/// Whatever of `part` lies outside the surface comes out clear.
Pixels Cut(const SDL_Surface& surface, const SDL_Rect& part) {
    Pixels pixels{part.w, part.h, std::vector<std::uint8_t>(std::size_t{4} * part.w * part.h)};
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&part, &whole, &inside)) return pixels;
    for (int y = inside.y; y < inside.y + inside.h; ++y)
        std::memcpy(&pixels.rgba[std::size_t{4} * ((y - part.y) * part.w + inside.x - part.x)],
                    PixelAt(surface, inside.x, y), std::size_t{4} * inside.w);
    return pixels;
}

/// Where `part` lies, y up, when `origin` is that point of the surface.
Bounds AreaOf(const SDL_Rect& part, Vec2 origin, float scale) {
    const Vec2 bottomLeft(static_cast<float>(part.x) - origin.x, origin.y - static_cast<float>(part.y + part.h));
    return {bottomLeft / scale, (bottomLeft + Vec2(part.w, part.h)) / scale};
}

}  // namespace

Raster RasteriseSprite(const Sprite::Source& sprite, float scale) {
    const int width = std::max(RoundHalfEven(sprite.size.x * scale), 1);
    scale = static_cast<float>(width) / sprite.size.x;
    const Owned<SDL_RWops, SDL_RWclose> file(
        SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size())));
    const Surface surface(IMG_LoadSizedSVG_RW(file.get(), width, 0));
    if (!surface) {
        Log::Error("the sprite \"{}\" cannot be drawn: {}", sprite.name, IMG_GetError());
        return {};
    }
    // The last row is usually only partly inside the picture. An opaque picture is better off without it.
    const float height = sprite.size.y * scale;
    const SDL_Rect filled{0, 0, std::min(width, surface->w), std::min(static_cast<int>(height), surface->h)};
    if (IsOpaque(*surface, filled)) return {Cut(*surface, filled), {{}, sprite.size}, true};

    const SDL_Rect whole{0, 0, filled.w, surface->h};
    SDL_Rect part = InkedPart(*surface);
    if (!SDL_IntersectRect(&part, &whole, &part)) return {};
    return {Cut(*surface, part), AreaOf(part, {0, height}, scale)};
}

Raster RasteriseText(const std::string& line, Font font, float scale, float outline) {
    const int grown = outline > 0 ? std::max(RoundHalfEven(outline * scale), 1) : 0;
    // Asked without the outline, which the library would count into the ascent twice.
    const int ascent = TTF_FontAscent(PerLaunch<Typefaces>().ForDrawing(font, scale, 0));
    TTF_Font* face = PerLaunch<Typefaces>().ForDrawing(font, scale, grown);
    const Surface surface(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
    if (!surface) return {};
    const SDL_Rect part = InkedPart(*surface);
    Raster raster{Cut(*surface, part), AreaOf(part, Vec2(grown, ascent + grown), scale)};
    for (std::size_t i = 0; i < raster.pixels.rgba.size(); i += 4) std::memset(&raster.pixels.rgba[i], 255, 3);
    return raster;
}

}  // namespace dunkora
