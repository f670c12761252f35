#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <span>
#include <thread>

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

Surface LoadSvg(std::string_view svg, int width, int height) {
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    return Surface(IMG_LoadSizedSVG_RW(file.get(), width, height));
}

/// A length in percent would stand for another one in a band. Those of a gradient's stops are all right.
bool HasPercentages(std::string_view svg) {
    for (std::size_t at = svg.find('%'); at != std::string_view::npos; at = svg.find('%', at + 1)) {
        const std::size_t value = svg.rfind("=\"", at);
        if (value == std::string_view::npos || !svg.substr(0, value).ends_with("offset")) return true;
    }
    return false;
}

/// The SVG with a root that shows only `rows` rows of pixels from `first` on, of the picture `width` pixels wide. Empty
/// if its root cannot be rewritten.
std::string ShowingRows(const Sprite::Source& sprite, std::string_view svg, int width, int first, int rows) {
    const std::size_t open = svg.find("<svg");
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return {};
    std::vector<float> box = sprite.viewBox;
    if (box.empty()) box = {0, 0, sprite.size.x, sprite.size.y};
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) return {};

    // In the SVG's units for each pixel down, when the whole picture is drawn.
    const float unitsPerRow = box[3] / (sprite.size.y * static_cast<float>(width) / sprite.size.x);
    static const std::regex kSizing(R"(\s(width|height|viewBox|preserveAspectRatio)="[^"]*")");
    const std::string root = std::regex_replace(std::string(svg.substr(open + 4, close - open - 4)), kSizing, "");
    return fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{})", width,
                       rows, box[0], box[1] + static_cast<float>(first) * unitsPerRow, box[2],
                       static_cast<float>(rows) * unitsPerRow, root, svg.substr(close + 1));
}

/// The whole picture from bands made side by side, or null if it cannot be made so.
Surface LoadInBands(const Sprite::Source& sprite, std::string_view svg, int width, int height, int bands) {
    // Each band is made a little taller than its share, and cut: the loader treats the rows along a picture's edges
    // otherwise than those inside it.
    constexpr int kOverlap = 4;
    struct Band {
        int first, top, bottom;
        std::string svg;
        Surface surface;
    };
    if (HasPercentages(svg)) return nullptr;
    const int share = (height + bands - 1) / bands;
    std::vector<Band> parts;
    for (int first = 0; first < height; first += share) {
        const int top = std::max(first - kOverlap, 0);
        const int bottom = std::min(first + share + kOverlap, height);
        parts.push_back({first, top, bottom, ShowingRows(sprite, svg, width, top, bottom - top), nullptr});
        if (parts.back().svg.empty()) return nullptr;
    }
    {
        const auto make = [width](Band& part) { part.surface = LoadSvg(part.svg, width, part.bottom - part.top); };
        std::vector<std::jthread> workers;
        for (Band& part : std::span(parts).subspan(1)) workers.emplace_back(make, std::ref(part));
        make(parts.front());
    }
    if (std::ranges::any_of(parts, [](const Band& part) { return !part.surface; })) return nullptr;
    Surface whole(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, parts.front().surface->format->format));
    if (!whole) return nullptr;
    for (int y = 0; y < height; ++y) {
        const Band& part = parts[static_cast<std::size_t>(y / share)];
        std::memcpy(static_cast<std::uint8_t*>(whole->pixels) + std::ptrdiff_t{y} * whole->pitch,
                    PixelAt(*part.surface, 0, y - part.top), std::size_t{4} * width);
    }
    return whole;
}

}  // namespace

Raster RasteriseSprite(const Sprite::Source& sprite, float scale, bool inBands) {
    // Below this many pixels, one thread does it sooner than several would be started.
    constexpr int kPixelsInABand = 160'000;
    constexpr int kMostBands = 8;
    const int width = std::max(RoundHalfEven(sprite.size.x * scale), 1);
    scale = static_cast<float>(width) / sprite.size.x;
    // As the SVG loader works the height out.
    const int rows = static_cast<int>(std::ceil(sprite.size.y * scale));
    const int bands = inBands ? std::clamp(width * rows / kPixelsInABand, 1, kMostBands) : 1;
    std::string read;
    const std::string_view svg = sprite.Text(read);
    // One that could not be read has said why.
    if (svg.empty()) return {};
    Surface surface = bands > 1 ? LoadInBands(sprite, svg, width, rows, bands) : nullptr;
    if (!surface) surface = LoadSvg(svg, width, 0);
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

Pixels RasteriseWholeSprite(const Sprite::Source& sprite, int width) {
    std::string read;
    const std::string_view svg = sprite.Text(read);
    if (svg.empty()) return {};
    const Surface surface = LoadSvg(svg, width, 0);
    if (!surface) {
        Log::Error("the sprite \"{}\" cannot be drawn: {}", sprite.name, IMG_GetError());
        return {};
    }
    return Cut(*surface, {0, 0, surface->w, surface->h});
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
