#include "roster/store/GoldShortage.h"

#include "ads/model/AdMediation.h"

namespace dunkora {

void OfferMoreGold() {
    AdMediation::ShowTjpInsufficientCurrency();
}

}  // namespace dunkora
