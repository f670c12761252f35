/*
 * Turns rounded rectangles, convex polygons and lines into untextured triangles in the batch.
 * Areas are built from rings: AddRing adds an outline's vertices, FillRing fans triangles across
 * the innermost one, and JoinRings bridges two rings with quads over which the colour blends.
 * DrawStrip instead adds a row of four vertices for each point and joins it to the row before.
 * Points stay in the painter's own units until they become vertices, so a distance in pixels is
 * first multiplied by PixelSize.
 */
#include <vector>

#include "platform/render/Batch.h"
#include "platform/render/Painter.h"

// The renderer does not smooth triangles, so every shape gets a rim one pixel wide that fades to nothing.

namespace dunkora {
namespace {

// The gap between an arc and its chords grows with the radius and shrinks with the square of the
// count, so the root keeps it about even. A radius of 16 pixels gives 5 segments, one of 100 gives
// 13.
int CornerSegments(float radiusInPixels) {
    return std::clamp(RoundHalfEven(std::sqrt(radiusInPixels) * 1.3f), 1, 24);
}

/// The outline of a rounded rectangle moved outward by `grow`, anticlockwise.
std::vector<Vec2> RoundedOutline(const Bounds& area, float radius, float grow, int segments) {
    const Vec2 half = glm::max(area.Size() / 2.f + grow, Vec2(0));
    radius = std::clamp(radius + grow, 0.f, std::min(half.x, half.y));
    // The count depends on `segments` alone, even where the radius is 0 and points coincide, so
    // that JoinRings can pair outlines of different `grow` by index.
    std::vector<Vec2> points(std::size_t{4} * (segments + 1));
    for (int i = 0; i <= segments; ++i) {
        // One quarter is worked out and mirrored into the others. Mirroring once reverses the
        // direction, so the second and fourth quarters are filled backwards: with 5 segments, i
        // runs through 0..5, 11..6, 12..17 and 23..18.
        const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 p = half - radius + radius * Vec2(std::cos(angle), std::sin(angle));
        points[i] = area.Centre() + p;
        points[2 * segments + 1 - i] = area.Centre() + Vec2(-p.x, p.y);
        points[2 * segments + 2 + i] = area.Centre() - p;
        points[4 * segments + 3 - i] = area.Centre() + Vec2(p.x, -p.y);
    }
    return points;
}

float FittingRadius(const Bounds& area, float radius) {
    return std::clamp(radius, 0.f, std::min(area.Size().x, area.Size().y) / 2);
}

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    return length > 0 ? Vec2(from.y - to.y, to.x - from.x) / length : Vec2{};
}

/// The offset that moves both edges at a corner one unit to their left. Very sharp corners are cut short.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    // Going right and then up, the edges' left sides are (0, 1) and (-1, 0), and the answer is
    // (-1, 1): longer than one unit, but one unit from each edge. At the end of a line one side is
    // zero and the other is returned whole.
    const Vec2 in = LeftOf(before, corner);
    const Vec2 out = LeftOf(corner, after);
    return (in + out) / std::max(1 + glm::dot(in, out), 0.5f);
}

}  // namespace

int Painter::AddRing(std::span<const Vec2> points, const std::function<Color(Vec2)>& colorAt) {
    batch_.Begin(nullptr, clip_, true);
    int last = 0;
    for (const Vec2& point : points) last = batch_.AddVertex(toTarget_(point), Faded(colorAt(point)));
    // Vertices are numbered in a row, so the first follows from the last: 4 points ending at 13
    // began at 10.
    return last + 1 - static_cast<int>(points.size());
}

void Painter::JoinRings(int inner, int outer, int count) {
    // Starts with the last point as the one before the first, which closes the ring. Both rings
    // need `count` points in the same order.
    for (int i = 0, before = count - 1; i < count; before = i++)
        batch_.AddQuad(inner + before, outer + before, outer + i, inner + i);
}

void Painter::FillRing(int first, int count) {
    for (int i = 2; i < count; ++i) batch_.AddTriangle(first, first + i - 1, first + i);
}

void Painter::FillRounded(const Bounds& area, float radius, Color top, Color bottom, float softness) {
    // Tested with the more opaque of the two colours and with the blur's reach, so that a visible
    // part is not dropped.
    if (area.IsEmpty() || IsHidden(area.Inset(-softness), top.a > bottom.a ? top : bottom)) return;
    const auto solid = [&](Vec2 p) {
        return bottom.Mixed(top, glm::clamp((p.y - area.min.y) / area.Size().y, 0.f, 1.f));
    };
    if (radius <= 0 && softness <= 0 && toTarget_.linear[0].y == 0) {
        // Upright and square: sharp edges, so that neighbours join without a seam.
        const Vec2 corners[] = {area.min, area.At({1, 0}), area.max, area.At({0, 1})};
        return FillRing(AddRing(corners, solid), 4);
    }
    radius = FittingRadius(area, radius);
    // The fade is centred on the edge: a softness of 6 runs from 3 inside to 3 outside.
    const float rim = std::max(softness, PixelSize()) / 2;
    const int segments = CornerSegments((radius + rim) / PixelSize());
    const std::vector<Vec2> inside = RoundedOutline(area, radius, -rim, segments);
    const int count = static_cast<int>(inside.size());
    const int inner = AddRing(inside, solid);
    const int outer =
        AddRing(RoundedOutline(area, radius, rim, segments), [&](Vec2 p) { return solid(p).WithAlpha(0); });
    FillRing(inner, count);
    JoinRings(inner, outer, count);
}

void Painter::StrokeRounded(const Bounds& area, float radius, float width, Color color) {
    if (area.IsEmpty() || width <= 0 || IsHidden(area, color)) return;
    radius = FittingRadius(area, radius);
    const float rim = PixelSize() / 2;
    width = std::max(width, PixelSize());
    const int segments = CornerSegments(radius / PixelSize());
    // From the inside out: a width of 3 at one unit per pixel gives rings at -3.5, -2.5, -0.5 and
    // 0.5, clear, solid, solid, clear. The middle stays empty because no ring is filled.
    const std::pair<float, float> rings[] = {{-width - rim, 0}, {-width + rim, color.a}, {-rim, color.a}, {rim, 0}};
    int previous = -1;
    for (const auto& [grow, alpha] : rings) {
        const std::vector<Vec2> points = RoundedOutline(area, radius, grow, segments);
        const int ring = AddRing(points, [faded = color.WithAlpha(alpha)](Vec2) { return faded; });
        if (previous >= 0) JoinRings(previous, ring, static_cast<int>(points.size()));
        previous = ring;
    }
}

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
    FillRounded(Bounds::Around(centre, Vec2(2 * radius)), radius, color);
}

void Painter::FillConvex(std::span<const Vec2> corners, Color color) {
    const std::vector<Color> colors(corners.size(), color);
    FillConvex(corners, colors);
}

void Painter::FillConvex(std::span<const Vec2> corners, std::span<const Color> colors) {
    const int count = static_cast<int>(corners.size());
    if (count < 3 || colors.size() != corners.size() || !std::isfinite(PixelSize())) return;
    // The first turn decides for the whole outline, which is why it has to be convex. It tells on
    // which side the inside lies.
    const bool anticlockwise = glm::dot(LeftOf(corners[0], corners[1]), corners[2] - corners[1]) > 0;
    std::vector<Vec2> inside, outside;
    for (int i = 0; i < count; ++i) {
        const Vec2 left = Mitre(corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]);
        const Vec2 inward = left * (anticlockwise ? 0.5f : -0.5f) * PixelSize();
        inside.push_back(corners[i] + inward);
        outside.push_back(corners[i] - inward);
    }
    // A ring's vertices are added in the order of its points.
    std::size_t corner = 0;
    const int inner = AddRing(inside, [&](Vec2) { return colors[corner++]; });
    // Both rings count through the colours with the same variable, so it starts over.
    corner = 0;
    const int outer = AddRing(outside, [&](Vec2) { return colors[corner++].WithAlpha(0); });
    FillRing(inner, count);
    JoinRings(inner, outer, count);
}

void Painter::StrokePath(std::span<const Vec2> points, float width, Color color) {
    std::vector<StripPoint> strip;
    for (const Vec2& point : points) strip.push_back({point, width, color});
    DrawStrip(strip);
}

void Painter::DrawStrip(std::span<const StripPoint> points) {
    if (points.size() < 2 || !std::isfinite(PixelSize())) return;
    batch_.Begin(nullptr, clip_, true);
    const float rim = PixelSize() / 2;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const StripPoint& point = points[i];
        // The first and last points stand in for their missing neighbours, which gives the strip
        // square ends.
        const Vec2 left = Mitre(points[i > 0 ? i - 1 : 0].position, point.position,
                                points[std::min(i + 1, points.size() - 1)].position);
        // With a width of 3 at one unit per pixel the core is 1, and the row lies at -2, -1, 1 and
        // 2. A width below one pixel leaves a core of 0, so only the two fading sides remain.
        const float core = std::max(point.width / 2 - rim, 0.f);
        const Color solid = Faded(point.color);
        const auto add = [&](float offset, Color color) {
            return batch_.AddVertex(toTarget_(point.position + left * offset), color);
        };
        const int first = add(-core - 2 * rim, solid.WithAlpha(0));
        add(-core, solid);
        add(core, solid);
        add(core + 2 * rim, solid.WithAlpha(0));
        // The row before lies four indices back, so nothing else may be added between rows. A row
        // starting at 4 first joins 0, 1, 5 and 4.
        for (int lane = first; i > 0 && lane < first + 3; ++lane) batch_.AddQuad(lane - 4, lane - 3, lane + 1, lane);
    }
}

}  // namespace dunkora
