#pragma once

namespace dunkora {

class Object;

/// How the shop's tabs change their wares: the old ones shrink away, and a beat later the new ones grow.
namespace selection_pop {

inline constexpr float kBeatSeconds = 0.15f;

void Shrink(Object& wares);
/// Takes one beat.
void Grow(Object& wares);

}  // namespace selection_pop
}  // namespace dunkora
