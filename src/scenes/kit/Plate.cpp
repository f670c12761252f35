/*
 * Draws the slab as rounded layers, from back to front: shadow, outline, lip, face and sheen. The
 * state flags only change the colours and heights used for one drawing, so `color` itself is never
 * altered.
 */
#include "scenes/kit/Plate.h"

#include "platform/render/Painter.h"
#include "scenes/kit/Theme.h"

namespace dunkora::kit {
namespace {

constexpr float kOutline = 3;
constexpr float kRim = 2;
constexpr Color kDisabled = Color::Hex(0x66708f);

/// Darker and richer, where a mix with black would be muddy.
Color Shade(Color color) {
    // Dark channels lose proportionally more: 1 becomes 0.74, but 0.5 becomes about 0.27. Blue is
    // lifted first, so it never reaches zero.
    const auto deepen = [](float channel) { return 0.74f * channel * (0.45f + 0.55f * channel); };
    return {deepen(color.r), deepen(color.g), deepen(color.b * 0.9f + 0.1f), color.a};
}

Color Lighter(Color color, float amount) {
    return color.Mixed(kWhite.WithAlpha(color.a), amount);
}

}  // namespace

Plate::Plate(Color face, float cornerRadius, float lipHeight) : radius(cornerRadius), lip(lipHeight) {
    color = face;
    blocksPointer = true;
}

void Plate::Draw(Painter& painter, const Bounds& rect) const {
    // Grey wins over the lit state.
    const Color base = greyed ? kDisabled : Lighter(color, lit ? 0.12f : 0);
    const float drop = sunk ? Travel() : 0;
    // With a lip of 10 a sunk plate's top drops 7 and the visible lip shrinks to 3, so the face
    // moves down without changing height.
    const Bounds outer{rect.min, rect.max - Vec2(0, drop)};
    const Bounds body = outer.Inset(kOutline);
    const Bounds face{body.min + Vec2(0, lip - drop), body.max};
    const float corner = radius - kOutline;

    if (castsShadow) {
        const Color shadow = kBlack.WithAlpha(0.4f);
        // Uses the full rectangle, so the shadow stays still while the plate sinks.
        painter.FillRounded(rect.Moved({0, -8}), radius, shadow, shadow, 20);
    }
    painter.FillRounded(outer, radius, kInk.WithAlpha(color.a));
    painter.FillRounded(body, corner, Shade(base));
    painter.FillRounded(face, corner, Lighter(base, glossy ? 0.5f : 0.2f), Lighter(base, glossy ? 0.1f : 0.04f));
    painter.FillRounded(face.Inset(kRim), corner - kRim, Lighter(base, glossy ? 0.1f : 0.04f), base);
    if (glossy) {
        const Bounds sheen{{face.min.x + 6, face.Centre().y}, face.max - Vec2(6, 5)};
        painter.FillRounded(sheen, corner - 5, kWhite.WithAlpha(0.22f), kWhite.WithAlpha(0.05f));
    }
}

}  // namespace dunkora::kit
