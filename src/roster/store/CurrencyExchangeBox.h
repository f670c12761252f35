#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Something that the user wants to buy and has too little cash for.
struct CashPurchase {
    int price = 0;
    /// The most gold that the missing cash may cost; 0 for no limit.
    int goldCap = 0;
    /// How the revenue counters name the gold spent and the cash received.
    std::string goldItemType;
    std::string cashSource;
    /// Tries the purchase again, once the cash is there.
    std::function<void()> buy;
};

/// Offers the missing cash of a purchase for gold, and completes the purchase if the user accepts.
class CurrencyExchangeBox final : public Component {
public:
    Ref<Text> cashAmount;
    Ref<Text> goldAmount;

    /// Opens the box.
    void Offer(CashPurchase purchase);
    /// With too little gold the box stays open, under the offer of more.
    void ExchangeOnClick();
    void CloseCurrencyExchangeBox();

private:
    void SetCashPrice(int price, int goldPrice);

    CashPurchase purchase_;
};

}  // namespace dunkora
