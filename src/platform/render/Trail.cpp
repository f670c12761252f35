/*
 * Records where its object is drawn and paints those points as a strip, oldest first. `LateUpdate`
 * drops expired points, then adds one if the path is empty or the object has moved over 0.03
 * units.
 */
#include "platform/render/Trail.h"

#include "platform/render/Painter.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {

void Trail::LateUpdate() {
    constexpr float kShortestSegment = 0.03f;
    std::erase_if(path_, [this](const Point& point) { return Time::Now() - point.time > seconds; });
    const Vec2 here = object().DrawnPosition();
    if (emitting && (path_.empty() || glm::distance(path_.back().position, here) > kShortestSegment))
        path_.push_back({here, Time::Now()});
}

void Trail::Draw(Painter& painter, const Bounds& /*rect*/) const {
    std::vector<Painter::StripPoint> strip;
    for (const Point& point : path_) {
        // With `seconds` at 0.25, a point 0.1 old has youth 1 - 0.4 = 0.6, which scales both width
        // and alpha.
        const float youth = std::max(1 - static_cast<float>(Time::Now() - point.time) / seconds, 0.f);
        strip.push_back({point.position, width * youth, color.WithAlpha(color.a * youth)});
    }
    // The points are world positions, so the object's own transform is undone.
    painter.Transformed(object().Place(Object::Pose::Drawn).transform.Inverse()).DrawStrip(strip);
}

}  // namespace dunkora
