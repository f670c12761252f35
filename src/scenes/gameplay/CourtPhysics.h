#pragma once

#include <string>
#include <string_view>

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace dunkora {

/// Gravity, what meets what, the floor and the walls.
void BuildCourtPhysics();

/// Makes `object` a loose ball. It has no picture: the match's one drawn ball follows it.
void BuildLooseBall(Object& object);

/// Adds a child that holds one collider. Its name is its tag too.
Collider& AddCollider(Object& parent, std::string_view name, Layer layer, Shape shape, Collider::Kind kind);
/// The same, for something that the ball bounces off.
Collider& AddBouncer(Object& parent, std::string_view name, Layer layer, Shape shape, float restitution);

}  // namespace dunkora
