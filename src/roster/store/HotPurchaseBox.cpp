/*
 * Sets up a small shop for one kind of supply, with the user's gold and stock beside the packs.
 */
#include "roster/store/HotPurchaseBox.h"

#include "core/model/Currency.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "roster/store/SuppliesPack.h"
#include "roster/store/SupplyLooks.h"

namespace dunkora {

void HotPurchaseBox::SelectItemType(int type) {
    // Stored first, because UpdateCurrencyDisplay reads the kind from here to show its stock.
    selectedItemType_ = type;
    object().SetActive(true);
    stockIcon->sprite = LookOfSupply(type).Picture();
    notEnoughGold->SetActive(false);
    headingText->SetTerm(Term{type == Supplies::DRINK ? "OUT OF SPORTS DRINKS" : "SUPPLIES"});
    // The packs are for sale here even while the drink sample is uncollected; the free one is
    // offered by SuppliesScreen.
    for (const auto& pack : suppliesPacks) pack->SetType(type, false);
    UpdateCurrencyDisplay();
}

void HotPurchaseBox::UpdateCurrencyDisplay() {
    goldNum->SetText(FormatThousands(Currency::GetCurrentGold()));
    stockNum->SetText(FormatThousands(Supplies::GetItemAmount(selectedItemType_)));
}

}  // namespace dunkora
