#pragma once

#include "platform/scene/Object.h"

// Entrances. Each plays whenever its object is shown, `delay` seconds later, and ends as the object was laid out.

namespace dunkora::kit {

/// Grows from nothing, with a little overshoot.
void PopsIn(Object& object, float delay = 0);
/// Fades in on its way from `offset` away. A layout would hold its child still, so use it on something inside.
void SlidesIn(Object& object, Vec2 offset, float delay = 0);

}  // namespace dunkora::kit
