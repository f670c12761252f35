#pragma once

#include <functional>
#include <vector>

#include "roster/store/SuppliesPack.h"
#include "scenes/kit/Widget.h"

namespace dunkora {

inline constexpr Vec2 kSupplyPacksSize{920, 344};

/// The packs on sale, smallest first, in a row that fills the parent. Their buttons are "BuyPack0" and so on.
std::vector<Ref<SuppliesPack>> BuildSupplyPacks(Object& parent, const std::function<void(int, int)>& onBought);

}  // namespace dunkora
