/*
 * Enters each collider in the shared `PhysicsWorld` while it is enabled; its Box2D fixture is made
 * there, not here.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Services.h"

namespace dunkora {

Shape Shape::Rectangle(const Bounds& bounds) {
    return Polygon({bounds.min, bounds.At(Anchor::BottomRight), bounds.max, bounds.At(Anchor::TopLeft)});
}

Collider::Collider(Shape initialShape, Kind kind) : shape(std::move(initialShape)), kind_(kind) {}

Collider::~Collider() = default;

bool Collider::HasTag(std::string_view tag) const {
    return object().tag == tag;
}

// A body that is found but not live counts as none, so the collider then stands still as scenery.
RigidBody* Collider::Body() const {
    auto* body = object().GetInParents<RigidBody>();
    return body && body->IsLive() ? body : nullptr;
}

void Collider::OnEnable() {
    PerLaunch<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    PerLaunch<PhysicsWorld>().Remove(*this);
}

}  // namespace dunkora
