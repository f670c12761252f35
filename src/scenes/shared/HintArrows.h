#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// A hidden, bobbing arrow that points at `target` from outside one of its `Anchor` points.
Object& BuildHintArrow(Object& target, Vec2 side);

}  // namespace dunkora
