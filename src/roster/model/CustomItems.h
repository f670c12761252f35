#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "roster/model/CustomItem.h"

namespace dunkora {

/// The catalogue of everything the team can wear or play with, and what is owned and equipped. It lives for the whole
/// launch, and so do pointers to its items. Its order fixes the items' preference keys and the opponents' kits.
class CustomItems : public Component {
public:
    enum Kind : int { BALL, JERSEY, ARM_BAND, PANTS, SHOES };
    static constexpr int kNumKinds = 5;

    static inline Ref<CustomItems> instance;

    /// Every item of a kind, in catalogue order; empty for an unknown kind.
    std::span<CustomItem> GetItems(int type);
    std::span<const CustomItem> GetItems(int type) const;
    std::vector<CustomItem*> GetOwnedItems(int type);
    /// The equipped item of a kind; null only for an unknown kind.
    const CustomItem* GetActiveItem(int type) const;

    /// Builds the catalogue and reads what is owned. Call it again when the preferences were changed from outside.
    void InstantiateCustomItems();

private:
    void Awake() override;
    void AddItem(int type, int goldValue, int color, int overlaySprite, int overlayColor);

    std::array<std::vector<CustomItem>, kNumKinds> items_;
};

}  // namespace dunkora
