#include "presentation/effects/Heap.h"

#include "platform/render/Painter.h"

namespace dunkora {
namespace {

// What each step away from the front icon changes; lengths are shares of that icon's.
constexpr float kSpread = 0.27f;
constexpr float kShrink = 0.16f;
constexpr float kTiltDegrees = 11;

}  // namespace

void Heap::Draw(Painter& painter, const Bounds& rect) const {
    const float size = rect.Size().y;
    for (int i = count - 1; i >= 0; --i) {
        const int depth = (i + 1) / 2;
        const float steps = static_cast<float>(i % 2 == 0 ? depth : -depth);
        const float scale = 1 - kShrink * std::abs(steps);
        const Vec2 place = rect.Centre() + size * Vec2(kSpread * steps, (scale - 1) / 4);
        painter.Transformed(Affine::From(place, -kTiltDegrees * steps, Vec2(scale)))
            .DrawSprite(sprite, Bounds::Around({}, Vec2(size)), color);
    }
}

}  // namespace dunkora
