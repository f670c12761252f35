#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"
#include "presentation/effects/CurrencyAnim.h"

namespace dunkora::kit {

/// `count` unseen coins in the parent's middle, which fly to `destination` one by one once they are shown.
std::vector<Ref<CurrencyAnim>> FlyingCoins(Object& parent, std::string_view icon, int count, Object& destination);

/// A glowing heap of that icon with a `CurrencyCollectionAnim`, whose destination is still to be set.
Template CollectedReward(std::string icon);

}  // namespace dunkora::kit
