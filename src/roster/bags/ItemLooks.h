#pragma once

#include <array>

#include "roster/model/CustomItems.h"

namespace dunkora {

/// How cards and tabs present a kind of custom item.
struct ItemLook {
    const char* icon;
    const char* nameTerm;
    const char* equipTerm;
};

/// By `CustomItems::Kind`.
inline constexpr std::array<ItemLook, CustomItems::kNumKinds> kItemLooks{{
    {"ball", "BALL", "USE"},
    {"jersey", "JERSEY", "WEAR"},
    {"armband", "ARMBANDS", "WEAR ARMBANDS"},
    {"pants", "PANTS", "WEAR"},
    {"shoes", "SHOES", "WEAR"},
}};

}  // namespace dunkora
