#pragma once

#include <string>

namespace dunkora {

/// One ball, jersey, armband, pair of pants or pair of shoes. Colours are places in the clothing palette.
struct CustomItem {
    int type = 0;           ///< A `CustomItems::Kind`.
    int num = 0;            ///< Place in its kind's list.
    int color = 0;          ///< The main colour; of shoes, the fill.
    int overlaySprite = 0;  ///< A ball's fill pattern or a jersey's graphic.
    int overlayColor = 0;   ///< The colour of that pattern or graphic; of shoes, the shoe itself.
    int goldValue = 0;      ///< Rarity, not a price: 5, 10 or 15, or 0 for an item owned from the start.
    bool owned = false;

    static std::string OwnedKey(int type, int num);
    static std::string ActiveKey(int type);

    /// Makes the item the user's, and marks that there is something new to try on.
    void Claim();
    /// Equips the item for the whole team.
    void SetToActive(bool saveToPlayFab) const;
};

}  // namespace dunkora
