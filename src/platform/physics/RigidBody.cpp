/*
 * Registers the body with the shared `PhysicsWorld` while enabled; the setters change only its own
 * fields, which reach Box2D at the next step.
 */
#include "platform/physics/RigidBody.h"

#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Services.h"

namespace dunkora {

void RigidBody::SetType(BodyType type) {
    type_ = type;
    if (type != BodyType::Static) return;
    velocity_ = {};
    spin_ = 0;
}

void RigidBody::SetVelocity(Vec2 velocity) {
    // A NaN would spread into the pose, so the old velocity stays.
    if (!IsFinite(velocity)) return Log::Error("{} was given a velocity that is not finite", object().name);
    if (type_ != BodyType::Static) velocity_ = velocity;
}

void RigidBody::OnEnable() {
    PerLaunch<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    PerLaunch<PhysicsWorld>().Remove(*this);
}

}  // namespace dunkora
