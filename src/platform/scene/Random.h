#pragma once

#include <cstdint>
#include <iterator>

#include "platform/Math.h"

namespace dunkora {

/// The launch's one random source. A seed gives the same draws on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Int(int min, int max);
    /// From `min` to `max`, both included.
    static float Float(float min, float max);
    /// True `percent` times in a hundred.
    static bool Chance(int percent) { return Int(0, 100) < percent; }
    /// A point of the unit sphere's inside, seen from the front.
    static Vec2 InsideUnitSphere();

    /// `items` must not be empty.
    static const auto& Pick(const auto& items) { return items[Int(0, static_cast<int>(std::size(items)))]; }
};

}  // namespace dunkora
