#include "presentation/effects/Sunburst.h"

#include <array>

#include "platform/render/Painter.h"

namespace dunkora {
namespace {

constexpr int kRays = 14;
/// Of the angle between two rays' middles, the share that a ray covers.
constexpr float kRayShare = 0.5f;
// In halves of the rectangle's shorter side.
constexpr float kRayLength = 0.985f;
constexpr float kGlowRadius = 0.74f;
/// The rays fade along their length: to this opacity at this share of it, then on to nothing at the end.
constexpr float kRayBend = 0.45f;
constexpr float kRayBendOpacity = 0.45f;
constexpr float kGlowOpacity = 0.8f;

}  // namespace

void Sunburst::Draw(Painter& painter, const Bounds& rect) const {
    const Vec2 centre = rect.Centre();
    const float half = std::min(rect.Size().x, rect.Size().y) / 2;
    const float glow = kGlowRadius * half / 2;
    painter.FillRounded(Bounds::Around(centre, Vec2(2 * glow)), glow, color.WithAlpha(color.a * kGlowOpacity),
                        color.WithAlpha(color.a * kGlowOpacity), 2 * glow);

    const Color bend = color.WithAlpha(color.a * kRayBendOpacity);
    const Color end = color.WithAlpha(0);
    constexpr float kStep = 2 * kPi / kRays;
    for (int ray = 0; ray < kRays; ++ray) {
        const float from = kPi / 2 - static_cast<float>(ray) * kStep;
        const float to = from - kRayShare * kStep;
        const auto at = [&](float angle, float share) {
            return centre + share * kRayLength * half * Vec2(std::cos(angle), std::sin(angle));
        };
        // Fanned out from the first corner: the inner triangle to the bend, and the outer part beyond it.
        const std::array corners{at(from, kRayBend), at(from, 1), at(to, 1), at(to, kRayBend), centre};
        const std::array colors{bend, end, end, bend, color};
        painter.FillConvex(corners, colors);
    }
}

}  // namespace dunkora
