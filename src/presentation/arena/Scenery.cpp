/*
 * Turns a sky and a list of placed kit pictures into finished SVG pictures. Tiles lays the sky
 * down first, adds each piece as one or three layers already recoloured for light and haze, then
 * gives each tile the layers that touch it. Cutout recolours a single piece the same way and
 * frames it alone. Drawing text is in pixels with y up, while bounds are in world units, and
 * Framed makes the turn to SVG's downward y. The recolouring edits the kit's text line by line, so
 * it depends on how those files are laid out.
 */
#include "presentation/arena/Scenery.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

#include "platform/Log.h"
#include "platform/storage/Data.h"

namespace dunkora {
namespace {

constexpr float kPixels = Sprite::kPixelsPerUnit;

// The cuts between tiles, in world units. The outer tiles are seen only on very wide or very tall views. Columns are
// equally wide so that all round to the same pixels, or level lines would step at the cuts.
constexpr std::array kColumnCuts{-17.1f, -11.4f, -5.7f, 0.f, 5.7f, 11.4f, 17.1f};
constexpr std::array kRowCuts{-1.6f, 1.6f, 7.6f, 15.2f};
/// Neighbours overlap, so that no seam shows at any zoom.
constexpr float kTileOverlap = 0.12f;
// The world's y at which the sky reaches its zenith colour.
constexpr float kZenithY = 9;
/// The world's y of the ground's far edge.
constexpr float kGroundY = -1.42f;
/// A hair less than the kit's strips are drawn, so that repeats meet.
constexpr float kStripWidth = 30.78f;

/// Lit things show through more haze than others.
constexpr float kWindowHazeShare = 0.7f;
constexpr float kGlowHazeShare = 0.4f;
constexpr float kSecondCopyScale = 0.88f;

// What the kit's own shades and highlights are mixed with.
constexpr Color kShadow = Color::Hex(0x1b1740);
constexpr Color kHighlight = Color::Hex(0xfffdf2);

std::string HexText(Color color) {
    const auto byte = [](float channel) { return std::clamp(RoundHalfEven(channel * 255), 0, 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

Color Toned(Color color, float tone) {
    return color.Mixed(tone > 0 ? kHighlight : kShadow, std::abs(tone));
}

// A saturation of 1 keeps the colour and 0 leaves only its weighted grey.
Color Saturated(Color color, float saturation) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Color{grey, grey, grey}.Mixed(color, saturation);
}

/// A shape of the kit may carry a role, whose value is its tone: below 0 a shade, above 0 a highlight.
std::optional<float> ToneInRole(std::string_view shape, std::string_view role) {
    constexpr std::string_view kOpening = "<path ";
    shape.remove_prefix(kOpening.size());
    // The role is recognised only as the first attribute of the path.
    if (!shape.starts_with(role)) return std::nullopt;
    float tone = 0;
    // Reading stops at the closing quote. A value with a leading plus sign, or with no number,
    // leaves the tone at 0.
    std::from_chars(shape.data() + shape.find('"') + 1, shape.data() + shape.size(), tone);
    return tone;
}

// The order matters: glowing shapes return before light and saturation can touch them, windows
// swap their drawn colour for the sky's, and haze is mixed in last so that the light does not tint
// it. With a piece haze of 0.5, a glow is mixed 0.2 of the way to the haze, a window 0.35 and
// anything else 0.5. A paint role has no effect on a piece without paint.
Color SeenColor(std::string_view shape, Color drawn, const SceneryPiece& piece, const Atmosphere& air) {
    if (ToneInRole(shape, "data-glow")) return drawn.Mixed(air.haze, piece.haze * kGlowHazeShare);
    if (ToneInRole(shape, "data-window")) return air.windows.Mixed(air.haze, piece.haze * kWindowHazeShare);
    if (const auto tone = ToneInRole(shape, "data-paint"); tone && piece.paint) drawn = Toned(*piece.paint, *tone);
    return (Saturated(drawn, air.saturation) * air.light).Mixed(air.haze, piece.haze);
}

/// The picture's shapes in their final colours. The kit keeps one shape, with one colour, to a line.
std::string LitShapes(const Sprite& picture, const SceneryPiece& piece, const Atmosphere& air) {
    constexpr std::size_t kHexLength = 7;
    std::string read;
    const std::string_view svg = picture.Definition()->Text(read);
    std::string shapes;
    // Only paths are copied. The file's own outer element is left behind, so the shapes can be
    // wrapped in a new one.
    for (auto start = svg.find("<path "); start != svg.npos; start = svg.find("<path ", start + 1)) {
        const std::string_view shape = svg.substr(start, svg.find('\n', start) - start);
        // Each path line must hold a six-digit colour at its first hash sign. Those seven
        // characters are replaced and the rest of the line is kept.
        const auto hex = shape.find('#');
        unsigned rgb = 0;
        std::from_chars(shape.data() + hex + 1, shape.data() + hex + kHexLength, rgb, 16);
        shapes += shape.substr(0, hex);
        shapes += HexText(SeenColor(shape, Color::Hex(rgb), piece, air));
        shapes += shape.substr(hex + kHexLength);
    }
    return shapes;
}

Sprite KitPicture(const SceneryPiece& piece) {
    return Sprite::Load("arenas/scenery/" + piece.picture);
}

/// A picture of `area`, given in world units around the pivot. `content` is in pixels with y up.
Sprite Framed(std::string name, const Bounds& area, std::string_view content) {
    // The pivot is measured from the picture's top left corner, hence the negated left edge and
    // the upper edge. Both are rounded to whole pixels, and the group's matrix then flips y and
    // moves the content's origin onto the pivot.
    const Vec2 size = glm::round(area.Size() * kPixels);
    const Vec2 pivot = glm::round(Vec2(-area.min.x, area.max.y) * kPixels);
    return Sprite::FromSvg(
        std::move(name),
        fmt::format(R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}" data-pivot="{2} {3}">)svg"
                    R"svg(<g transform="matrix(1 0 0 -1 {2} {3})" stroke-linecap="round" stroke-linejoin="round">)svg"
                    "{4}</g></svg>",
                    size.x, size.y, pivot.x, pivot.y, content));
}

struct SceneryLayer {
    Bounds area;
    std::string svg;
};

// Its area spans all the tiles, so each gets the sky beneath its other layers, which is what makes
// it opaque. Below y 0 the horizon colour simply continues, as does the zenith colour above the
// gradient's end.
SceneryLayer SkyLayer(const Atmosphere& air) {
    return {{{kColumnCuts.front(), kRowCuts.front()}, {kColumnCuts.back(), kRowCuts.back()}},
            fmt::format(R"(<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{}">)"
                        R"(<stop offset="0" stop-color="{}"/><stop offset="0.5" stop-color="{}"/>)"
                        R"(<stop offset="1" stop-color="{}"/></linearGradient></defs>)"
                        R"svg(<rect x="-2000" y="-400" width="4000" height="2400" fill="url(#sky)"/>)svg",
                        kZenithY * kPixels, HexText(air.horizon), HexText(air.middle), HexText(air.zenith))};
}

// The same placement is applied twice: to the bounds in world units, for choosing tiles, and to
// the shapes in pixels, for drawing.
SceneryLayer PlacedLayer(const Bounds& extent, const std::string& shapes, Vec2 position, Vec2 scale) {
    return {Affine::From(position, 0, scale)(extent),
            fmt::format(R"svg(<g transform="matrix({} 0 0 {} {} {})">{}</g>)svg", scale.x, scale.y,
                        position.x * kPixels, position.y * kPixels, shapes)};
}

void AddLayers(std::vector<SceneryLayer>& layers, const SceneryPiece& piece, const Atmosphere& air) {
    const Sprite picture = KitPicture(piece);
    if (!picture) return;
    const std::string shapes = LitShapes(picture, piece, air);
    const Vec2 scale{piece.mirrored ? -piece.scale : piece.scale, piece.scale};
    if (piece.repeats) {
        // Each side copy is flipped against the middle one, so that the edges that meet are the
        // same edge of the picture. At a scale of 0.5 the copies stand 15.39 units to either side.
        for (const float side : {-1.f, 1.f}) {
            const Vec2 beside = piece.WorldPosition() + Vec2(side * kStripWidth * piece.scale, 0);
            layers.push_back(PlacedLayer(picture.WorldBounds(), shapes, beside, scale * Vec2(-1, 1)));
        }
    }
    layers.push_back(PlacedLayer(picture.WorldBounds(), shapes, piece.WorldPosition(), scale));
}

}  // namespace

// An unknown name is logged, and loading carries on with what the empty entry yields. A sky
// without a haze colour fades towards its horizon.
Atmosphere Atmosphere::Load(const std::string& name) {
    const Data sky = Data::Load("arenas/skies")[name];
    if (!sky) Log::Error("No sky is called \"{}\"", name);
    return {.zenith = sky["zenith"].AsColor(),
            .middle = sky["middle"].AsColor(),
            .horizon = sky["horizon"].AsColor(),
            .light = sky["light"].AsColor(),
            .haze = sky["haze"].AsColor(sky["horizon"].AsColor()),
            .windows = sky["windows"].AsColor(),
            .saturation = sky["saturation"].AsFloat(1)};
}

std::vector<SceneryPiece> SceneryPiece::Read(const Data& entry) {
    const Data places = entry["x"];
    std::vector<SceneryPiece> copies;
    for (const Data& x : places.IsList() ? places.Items() : std::vector{places}) {
        // Copies count from 0, so the second, fourth and so on differ. Three places at scale 1 get
        // scales 1, 0.88 and 1, and an entry that asks for mirroring has it undone on the second.
        const bool second = copies.size() % 2 == 1;
        copies.push_back({.picture = entry["piece"].AsText(),
                          .position = {x.AsFloat(), entry["y"].AsFloat()},
                          .scale = entry["scale"].AsFloat(1) * (second ? kSecondCopyScale : 1),
                          .mirrored = entry["mirror"].AsBool() != second,
                          .repeats = entry["repeat"].AsBool(),
                          .haze = entry["haze"].AsFloat(),
                          .paint = entry["paint"] ? std::optional(entry["paint"].AsColor()) : std::nullopt});
    }
    return copies;
}

Vec2 SceneryPiece::WorldPosition() const {
    return position + Vec2(0, kGroundY);
}

// Makes 18 tiles, six columns by three rows, from the bottom left. The pieces' order is kept
// within each tile, so later ones cover earlier ones.
std::vector<Sprite> Scenery::Tiles() const {
    std::vector layers{SkyLayer(atmosphere)};
    for (const SceneryPiece& piece : pieces) AddLayers(layers, piece, atmosphere);

    std::vector<Sprite> tiles;
    for (std::size_t row = 1; row < kRowCuts.size(); ++row) {
        for (std::size_t column = 1; column < kColumnCuts.size(); ++column) {
            // The overlap extends only the right and top edges, which is enough to cover each
            // shared cut.
            const Bounds area{{kColumnCuts[column - 1], kRowCuts[row - 1]},
                              Vec2(kColumnCuts[column], kRowCuts[row]) + kTileOverlap};
            std::string content;
            for (const SceneryLayer& layer : layers)
                if (!layer.area.Intersection(area).IsEmpty()) content += layer.svg;
            tiles.push_back(Framed(fmt::format("{}/tile{}", name, tiles.size()), area, content));
        }
    }
    return tiles;
}

// The name carries the paint and the haze because both change the colours. Scale and mirroring are
// not drawn in, so they are left to the caller.
Sprite Scenery::Cutout(const SceneryPiece& piece) const {
    const Sprite picture = KitPicture(piece);
    if (!picture) return {};
    return Framed(fmt::format("{}/{}{}{}", name, piece.picture, piece.paint ? HexText(*piece.paint) : "", piece.haze),
                  picture.WorldBounds(), LitShapes(picture, piece, atmosphere));
}

}  // namespace dunkora
