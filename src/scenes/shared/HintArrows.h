#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

inline constexpr float kHintArrowSize = 84;

/// A hidden, bobbing arrow that points at `target` from outside one of its `Anchor` points.
Object& BuildHintArrow(Object& target, Vec2 side, float size = kHintArrowSize);

/// A smaller arrow whose tip reaches a little way into `target`, for a narrow gap between the target and what is
/// next to it. `offset` moves it along the side.
Object& BuildShortHintArrow(Object& target, Vec2 side, Vec2 offset = {});

/// The arrow that sends the user back with the top bar's back button, from below it: on the button's right it would
/// cover the level star.
Object& BuildBackHintArrow(Object& backButton);

}  // namespace dunkora
