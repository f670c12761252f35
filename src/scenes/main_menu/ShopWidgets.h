#pragma once

#include "roster/bags/BagCard.h"
#include "roster/bags/CardFace.h"
#include "scenes/kit/Kit.h"

// What the Supplies and Deals tabs and the OpenBag and Customize pages share.

namespace dunkora {

struct ShopFrame {
    Object& root;
    /// A row along the top, for a `KindButton` for each kind of ware.
    Object& kinds;
    /// Beneath it.
    Object& panel;
};

ShopFrame BuildShopFrame(Object& tab);

/// The name leaves `roomAtRight` free.
kit::TileWidget KindButton(Object& row, std::string_view icon, std::string_view term, float roomAtRight,
                           kit::Action action);

inline constexpr Vec2 kBagCardSize{280, 380};

/// A card that only shows what a bag may hold.
BagCard& BuildExampleCard(Object& parent);
/// A card that the user turns, and whose item can be equipped.
BagCard& BuildRewardCard(Object& parent, std::string name);
/// A small face-up card for an owned item, filling the parent.
CardFace& BuildWardrobeCard(Object& parent);

}  // namespace dunkora
