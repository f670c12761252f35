#pragma once

#include <algorithm>
#include <iterator>
#include <span>

namespace dunkora {

/// The highest of the ascending `steps` that `value` has reached, or the first step when it has reached none.
/// Analytics report such coarse figures so that events can be grouped.
constexpr int ReachedMilestone(int value, std::span<const int> steps) {
    const auto next = std::ranges::upper_bound(steps, value);
    return next == steps.begin() ? steps.front() : *std::prev(next);
}

}  // namespace dunkora
