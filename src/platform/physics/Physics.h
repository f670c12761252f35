#pragma once

#include "platform/Math.h"
#include "platform/scene/Layer.h"

namespace dunkora {

class Collider;

/// The scene's physics settings and queries. A scene load restores the defaults: gravity 9.81, every layer meets all.
class Physics {
public:
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    static void SetLayersMeet(Layer a, Layer b, bool meet);
    /// Makes `layer` meet exactly the layers of `others`.
    static void SetLayerMeetsOnly(Layer layer, LayerMask others);

    /// A live collider on one of `layers` that overlaps the circle, or null.
    static Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers);
};

}  // namespace dunkora
