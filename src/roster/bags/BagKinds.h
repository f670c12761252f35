#pragma once

#include <array>

#include "platform/render/Sprite.h"
#include "roster/model/BagStock.h"

namespace dunkora {

/// What the shop knows of a kind of bag.
struct BagKind {
    const char* icon;
    const char* titleTerm;
    const char* descTerm;
    /// In gold; a price of 0 or less is in cash, negated.
    int price;
    /// The price of one more, straight after an opening.
    int discountedPrice;
    Color color;

    Sprite Picture() const { return Sprite::Load(std::string("ui/icons/") + icon); }
};

/// By `BagStock::Kind`. The daily bag is never sold.
inline constexpr std::array<BagKind, 3> kBagKinds{{
    {"bag_standard", "STANDARD BAG", "STANDARD BAG DESC", 10, 8, Color::Hex(0x2aa5f5)},
    {"bag_premium", "PREMIUM BAG", "PREMIUM BAG DESC", 15, 12, Color::Hex(0x9b52f0)},
    {"bag_daily", "DAILY BAG", "DAILY BAG DESC", 0, 0, Color::Hex(0x3dc24f)},
}};

}  // namespace dunkora
