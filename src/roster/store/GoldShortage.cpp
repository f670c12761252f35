/*
 * Gives CurrencyExchangeBox and SuppliesPack one shared response for when SpendGold returns false.
 */
#include "roster/store/GoldShortage.h"

#include "ads/gold/GetGoldButton.h"
#include "ads/model/AdMediation.h"

namespace dunkora {

void OfferMoreGold() {
    GetGoldButton::ShowGetGoldBox();
    AdMediation::ShowTjpInsufficientCurrency();
}

}  // namespace dunkora
