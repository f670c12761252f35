/*
 * Stores ownership per item and the equipped number per kind, under keys built from the item's
 * type and place.
 */
#include "roster/model/CustomItem.h"

#include <fmt/core.h>

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"

namespace dunkora {

std::string CustomItem::OwnedKey(int type, int num) {
    return fmt::format("CUSTOM_ITEM_OWNED_{}_{}", type, num);
}

std::string CustomItem::ActiveKey(int type) {
    return fmt::format("CUSTOM_ITEM_{}_ACTIVE", type);
}

void CustomItem::Claim() {
    // Updates the record as well as the preference, so the catalogue agrees without being rebuilt.
    owned = true;
    PlayerPrefsHelper::SetInt(OwnedKey(type, num), 1, kMirrored);
    PlayerPrefsHelper::SetInt(prefs::kNewCustomItem, 1, kLocalOnly);
}

void CustomItem::SetToActive(bool saveToPlayFab) const {
    PlayerPrefsHelper::SetInt(ActiveKey(type), num, saveToPlayFab);
}

}  // namespace dunkora
