#pragma once

#include <string>

#include "core/widgets/CountBadges.h"
#include "core/widgets/LockedButton.h"
#include "scenes/kit/Labels.h"

namespace dunkora::kit {

/// Covers and blocks `button` until the gates set on it are passed. A tap shows `message` for a moment.
Widget<LockedButton> Lock(Object& button, const Words& message);

/// A corner badge for a count. Its component is a `CountBadge`, made from `args`.
template <class Counter, class... Args>
Widget<Counter> CountBadgeOf(Object& parent, Args&&... args) {
    Object& root = parent.AddChild("CountBadge").Stretched();
    auto& counter = root.Add<Counter>(std::forward<Args>(args)...);
    auto badge = Badge(root, "");
    counter.bg = badge;
    counter.num = badge;
    return {root, counter};
}

}  // namespace dunkora::kit
