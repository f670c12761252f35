/*
 * Forwards the scene's physics settings and queries to the shared `PhysicsWorld`, turning layers
 * into plain indices.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Services.h"

namespace dunkora {

Vec2 Physics::Gravity() {
    return PerLaunch<PhysicsWorld>().Gravity();
}

void Physics::SetGravity(Vec2 gravity) {
    PerLaunch<PhysicsWorld>().SetGravity(gravity);
}

void Physics::SetLayersMeet(Layer a, Layer b, bool meet) {
    PerLaunch<PhysicsWorld>().SetLayersMeet(a.Index(), b.Index(), meet);
}

// Meeting is mutual, so this also rewrites this layer's bit in each other layer's row, and a later
// call for one of those may change it again.
void Physics::SetLayerMeetsOnly(Layer layer, LayerMask others) {
    for (int other = 0; other < Layer::kMaxCount; ++other)
        PerLaunch<PhysicsWorld>().SetLayersMeet(layer.Index(), other, others.HasIndex(other));
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    return PerLaunch<PhysicsWorld>().OverlapCircle(centre, radius, layers);
}

}  // namespace dunkora
