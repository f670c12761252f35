/*
 * Holds a purchase that lacks cash, prices the gap in gold, and on acceptance converts the gold
 * and runs the purchase's own callback.
 */
#include "roster/store/CurrencyExchangeBox.h"

#include <utility>

#include "core/audio/GameSounds.h"
#include "core/model/Currency.h"
#include "platform/scene/Object.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "roster/store/GoldShortage.h"

namespace dunkora {

void CurrencyExchangeBox::Offer(CashPurchase purchase) {
    purchase_ = std::move(purchase);
    object().SetActive(true);
    SetCashPrice(purchase_.price, purchase_.goldCap);
}

void CurrencyExchangeBox::SetCashPrice(int price, int goldPrice) {
    const int missing = price - Currency::GetCurrentCash();
    cashAmount->SetText(FormatThousands(missing));
    goldAmount->SetText(FormatThousands(Currency::GetCashGoldPrice(missing, goldPrice)));
}

void CurrencyExchangeBox::ExchangeOnClick() {
    // A reward may have filled the wallet since the box opened.
    if (const int missing = purchase_.price - Currency::GetCurrentCash(); missing > 0) {
        // Only the gap is exchanged: a price of 500 with 380 in the wallet costs the gold for 120.
        // Cash is added only after the gold has been taken, and a failed payment keeps purchase_
        // for another try.
        if (!Currency::SpendGold(Currency::GetCashGoldPrice(missing, purchase_.goldCap), purchase_.goldItemType)) {
            OfferMoreGold();
            return;
        }
        Currency::AddCash(missing, purchase_.cashSource);
    }
    object().SetActive(false);
    // The purchase is cleared and the box hidden before the callback runs, so a callback that
    // calls Offer again keeps its new offer and its open box.
    if (const auto buy = std::exchange(purchase_, {}).buy) buy();
}

void CurrencyExchangeBox::CloseCurrencyExchangeBox() {
    GameSounds::instance->Play_select();
    object().SetActive(false);
}

}  // namespace dunkora
