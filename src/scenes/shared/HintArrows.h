#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

inline constexpr float kHintArrowSize = 84;

/// A hidden, bobbing arrow that points at `target` from outside one of its `Anchor` points.
Object& BuildHintArrow(Object& target, Vec2 side, float size = kHintArrowSize);

/// The arrow that sends the user back with the top bar's back button, from below it: on the button's right it would
/// cover the level star.
Object& BuildBackHintArrow(Object& backButton);

}  // namespace dunkora
