#pragma once

#include <array>
#include <ostream>

#include <fmt/format.h>

#include "platform/Math.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace dunkora {

/// The window sizes that layouts are checked at: the shortest canvas, a squarer screen and the widest.
inline constexpr std::array<glm::ivec2, 3> kCheckedScreenSizes{{{1280, 720}, {1024, 768}, {2560, 1080}}};

/// The rectangle on the screen, in pixels, around all that `object` draws itself, and with `withChildren` all that its
/// active children draw too; empty if nothing of it is drawn.
Bounds DrawnBounds(const Object& object, bool withChildren = true);

/// The height of the label's letters on the screen, in pixels, after any shrinking; 0 if it is not drawn.
float DrawnTextSize(const Text& text);

/// For test failures.
inline void PrintTo(const Bounds& bounds, std::ostream* out) {
    *out << fmt::format("({}, {})-({}, {})", bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
}

}  // namespace dunkora
