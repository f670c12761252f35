#pragma once

#include <array>

#include "platform/render/Sprite.h"
#include "roster/model/Supplies.h"

namespace dunkora {

/// How the shop and the bags present a kind of supply.
struct SupplyLook {
    Supplies::Kind kind;
    const char* icon;
    const char* nameTerm;
    /// Follows an amount: "12 bags of chalk".
    const char* unitsTerm;
    const char* useTerm;

    Sprite Picture() const { return Sprite::Load(std::string("ui/icons/") + icon); }
};

/// Oxygen has no use in a match, so it is not sold.
inline constexpr std::array<SupplyLook, 4> kSuppliesOnSale{{
    {Supplies::DRINK, "drink", "DRINKS", "DRINK UNITS", "DRINK USE"},
    {Supplies::GRIP, "grip", "GRIP", "GRIP UNITS", "GRIP USE"},
    {Supplies::CHALK, "chalk", "CHALK", "CHALK UNITS", "CHALK USE"},
    {Supplies::PROTEIN, "protein", "PROTEIN", "PROTEIN UNITS", "PROTEIN USE"},
}};

/// The drink's, for a kind that is not on sale.
constexpr const SupplyLook& LookOfSupply(int kind) {
    for (const SupplyLook& look : kSuppliesOnSale)
        if (look.kind == kind) return look;
    return kSuppliesOnSale.front();
}

}  // namespace dunkora
