#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "roster/model/BagStock.h"

namespace dunkora {

class BagCard;
class CurrencyExchangeBox;
class Image;
class NumBagsIcon;
class OpenBag;
class TabChanger;
class Text;
class Timer;
class TopNavBar;

/// The Deals tab's panel for one kind of bag: what may be inside, and a button that opens one from stock or buys one.
/// While the daily bag is not due, a countdown takes the button's place.
class DealBag final : public Component {
public:
    Ref<Text> title, desc;
    Ref<Image> picture;
    /// Takes the kind's colour.
    Ref<Drawable> bagFill;
    std::vector<Ref<BagCard>> exampleCards;

    Ref<Object> openButton, buyButton, countdown;
    Ref<NumBagsIcon> numBagsIcon;
    Ref<Text> price;
    Ref<Image> priceIcon;
    Ref<Text> countdownCaption;
    Ref<Timer> timer;

    Ref<TabChanger> tabChanger;
    Ref<OpenBag> openBag;
    Ref<CurrencyExchangeBox> currencyExchangeBox;
    Ref<TopNavBar> topNavBar;

    DealBag();

    void SetItem(BagStock::Kind num);
    /// Gets a bag of the kind shown and goes on to open it. With the discount it is always bought.
    void Buy(bool useDiscount);

private:
    void OnEnable() override { SetItem(num_); }
    void OnApplicationPause(bool paused) override;
    void TimerComplete();
    void ShowAvailability();
    void TakeFromStock() const;
    bool Pay(bool useDiscount);
    void LogBagEvent(const char* event, const char* winsName, int wins) const;
    void ShowPurchasedBag();

    BagStock::Kind num_ = BagStock::STANDARD;
};

}  // namespace dunkora
