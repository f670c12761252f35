#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace dunkora {

/// A ribbon along the path its object has just travelled, narrowing and fading toward the tail.
class Trail final : public Drawable {
public:
    /// Game time that a point of the path lasts.
    float seconds = 0.25f;
    /// At the head, in world units.
    float width = 0.3f;
    bool emitting = true;

    /// Forgets the path; call it after a teleport.
    void Clear() { path_.clear(); }
    void Draw(Painter& painter, const Bounds& rect) const override;

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    /// After whatever moves the object late in the frame.
    int UpdateOrder() const override { return 1000; }

    std::vector<Point> path_;
};

}  // namespace dunkora
