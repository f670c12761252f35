#pragma once

#include <span>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"

namespace dunkora {

class Camera;

/// What one camera or one canvas shows, back to front. Drawing and hit testing both go by it, so they always agree.
/// It is good until game code next runs.
struct View {
    struct Item {
        Layered* part;
        /// From the object's own space to the target's pixels.
        Affine toTarget;
        Bounds rect;
        /// In the target's pixels.
        Bounds clip;
        float alpha;

        bool Covers(Vec2 point) const { return clip.Contains(point) && rect.Contains(toTarget.Inverse()(point)); }
        /// Whether a pointer at that point of the target stops here.
        bool Stops(Vec2 point) const { return part->blocksPointer && !rect.IsEmpty() && Covers(point); }
    };

    /// `area` is the part of the target that the camera fills.
    static View Of(const Camera& camera, const Bounds& area);
    /// Every camera that draws to the screen, then every canvas.
    static std::vector<View> OfScreen();
    /// The same with only the items that stop a pointer at one of `points` of the screen, in the same order: far less
    /// to gather and sort, for one who asks what a few places reach.
    static std::vector<View> OfScreenAt(std::span<const Vec2> points);

    Bounds area;
    Color background = kClear;
    std::vector<Item> items;
};

}  // namespace dunkora
