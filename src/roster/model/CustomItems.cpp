/*
 * Builds the item lists from the catalogue data, joins them with the stored ownership, and serves
 * them by kind. Lookups return views of or pointers into the lists, so a change made through them
 * is seen by later callers.
 */
#include "roster/model/CustomItems.h"

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Singleton.h"
#include "platform/storage/Data.h"

namespace dunkora {
namespace {

// In the order of `Kind`, since the kind is the index used to find the section.
constexpr std::array<const char*, CustomItems::kNumKinds> kSectionNames{"balls", "jerseys", "armBands", "pants",
                                                                        "shoes"};

bool IsKind(int type) {
    return type >= 0 && type < CustomItems::kNumKinds;
}

}  // namespace

void CustomItems::Awake() {
    // Only the component that becomes the singleton loads the catalogue.
    if (BecomeSingleton(*this)) InstantiateCustomItems();
}

std::span<CustomItem> CustomItems::GetItems(int type) {
    if (!IsKind(type)) return {};
    return items_[type];
}

std::span<const CustomItem> CustomItems::GetItems(int type) const {
    if (!IsKind(type)) return {};
    return items_[type];
}

std::vector<CustomItem*> CustomItems::GetOwnedItems(int type) {
    std::vector<CustomItem*> owned;
    for (CustomItem& item : GetItems(type)) {
        if (item.owned) owned.push_back(&item);
    }
    return owned;
}

const CustomItem* CustomItems::GetActiveItem(int type) const {
    const auto items = GetItems(type);
    if (items.empty()) return nullptr;
    const int num = PlayerPrefsHelper::GetInt(CustomItem::ActiveKey(type));
    // A stored number outside the list falls back to the first item, so a shortened catalogue
    // cannot cause a bad index.
    return &items[num >= 0 && num < std::ssize(items) ? num : 0];
}

void CustomItems::InstantiateCustomItems() {
    const Data catalogue = Data::Load("custom_items");
    for (int type = 0; type < kNumKinds; ++type) {
        items_[type].clear();  // Keeps the storage, so each item is rebuilt where it was.
        for (const Data& row : catalogue[kSectionNames[type]].Items()) {
            // Columns are gold value, colour, overlay sprite and overlay colour.
            AddItem(type, row.At(0).AsInt(), row.At(1).AsInt(), row.At(2).AsInt(), row.At(3).AsInt());
        }
    }
}

void CustomItems::AddItem(int type, int goldValue, int color, int overlaySprite, int overlayColor) {
    // Taken before the item is added, so it equals the item's index. Inserting a row in the middle
    // would shift later items onto other items' ownership keys.
    const int num = static_cast<int>(items_[type].size());
    const bool owned = goldValue == 0 || PlayerPrefsHelper::GetInt(CustomItem::OwnedKey(type, num)) == 1;
    items_[type].push_back({type, num, color, overlaySprite, overlayColor, goldValue, owned});
}

}  // namespace dunkora
