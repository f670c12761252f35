/*
 * Presents one kind of bag and gets it for the user. SetItem fills the panel, and ShowAvailability
 * switches between open, buy and countdown as the stock changes. Buy takes a bag from stock or
 * pays for it, then goes on to OpenBag, which deals the cards in the same call. All of this works
 * on num_, so a purchase is for the kind last set.
 */
#include "roster/bags/DealBag.h"

#include "ads/model/AdMediation.h"
#include "ads/model/RevenueTracker.h"
#include "core/audio/GameSounds.h"
#include "core/dialog/Timer.h"
#include "core/menu/TabChanger.h"
#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/Stats.h"
#include "platform/text/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "roster/bags/BagCard.h"
#include "roster/bags/BagKinds.h"
#include "roster/bags/NumBagsIcon.h"
#include "roster/bags/OpenBag.h"
#include "roster/store/CurrencyExchangeBox.h"
#include "roster/store/GoldShortage.h"

namespace dunkora {
namespace {

struct StockUse {
    const char* event;
    void (*useBag)();
};

/// By `BagStock::Kind`.
constexpr StockUse kStockUses[] = {{"OPENED_FREE_STANDARD_BAG", BagStock::UseStandardBag},
                                   {"OPENED_PREMIUM_BAG", BagStock::UsePremiumBag},
                                   {"OPENED_DAILY_BAG", BagStock::UseDailyBag}};

}  // namespace

DealBag::DealBag() {
    Listen("TimerComplete", [this] { TimerComplete(); });
    Listen("UpdateNum", [this] { ShowAvailability(); });
}

void DealBag::SetItem(BagStock::Kind num) {
    num_ = num;
    const BagKind& kind = kBagKinds[num];
    title->SetTerm(Term{kind.titleTerm});
    desc->SetTerm(Term{kind.descTerm});
    picture->sprite = kind.Picture();
    bagFill->color = kind.color;
    ShowAvailability();
    for (const auto& card : exampleCards) card->SetCardItem(num == BagStock::PREMIUM, card == exampleCards.back());
}

// One of the three controls is on at a time: open with stock, countdown for a daily bag without,
// buy for the other kinds without.
void DealBag::ShowAvailability() {
    const bool inStock = BagStock::GetNumBags(num_) > 0;
    const bool waiting = !inStock && num_ == BagStock::DAILY;
    openButton->SetActive(inStock);
    buyButton->SetActive(!inStock && !waiting);
    countdown->SetActive(waiting);

    numBagsIcon->kind = num_;
    numBagsIcon->UpdateNum();
    // The sign picks the currency: 10 shows as 10 with the gold icon, while -500 would show as 500
    // with cash.
    const int code = kBagKinds[num_].price;
    price->SetText(FormatThousands(std::abs(code)));
    priceIcon->sprite = Sprite::Load(code > 0 ? "ui/icons/gold" : "ui/icons/cash");
    if (waiting) {
        const bool unlocked = BagStock::IsDailyBagUnlocked();
        countdownCaption->SetTerm(Term{unlocked ? "NEXT BAG IN" : "DAILY BAG LOCKED"});
        // Until the wins unlock it there is nothing to count down, and a clock at 0:00 would say that it is ready.
        timer->object().SetActive(unlocked);
        timer->SetSecondsToWait(BagStock::SecondsUntilDailyBagAvailable(), BagStock::DAILY);
    }
}

void DealBag::TimerComplete() {
    ShowAvailability();
    // A daily bag that falls due changes the counts on badges outside this panel too.
    for (auto* badge : Scene::FindAll<NumBagsIcon>()) badge->UpdateNum();
}

void DealBag::OnApplicationPause(bool paused) {
    // The countdown stood still while the clock went on.
    if (!paused) TimerComplete();
}

// A daily bag comes from stock or not at all. For the other kinds the discount bypasses the stock:
// with two premium bags waiting, a discounted call pays 12 gold and leaves both, while a plain
// call uses one. A failed payment ends here, before the bag page opens.
void DealBag::Buy(bool useDiscount) {
    const bool isDaily = num_ == BagStock::DAILY;
    const bool inStock = BagStock::GetNumBags(num_) > 0;
    if (isDaily && !inStock) return;

    GameSounds::instance->Play_one_dribble();
    if (isDaily || (inStock && !useDiscount))
        TakeFromStock();
    else if (!Pay(useDiscount))
        return;
    // Comes before the cards are dealt, so the bar shows the price taken but not what they grant.
    topNavBar->UpdateCurrencyDisplay();
    ShowPurchasedBag();
}

void DealBag::TakeFromStock() const {
    LogBagEvent(kStockUses[num_].event, "num_wins", Stats::GetNumWins());
    kStockUses[num_].useBag();
}

// Spends first, and logs only on success. When gold or cash falls short it makes an offer and
// returns false; the cash offer carries a bound call to Buy with the same discount flag.
bool DealBag::Pay(bool useDiscount) {
    const int code = useDiscount ? kBagKinds[num_].discountedPrice : kBagKinds[num_].price;
    const bool inGold = code > 0;
    if (inGold && !Currency::SpendGold(code, "bag")) {
        OfferMoreGold();
        return false;
    }
    if (!inGold && !Currency::SpendCash(-code)) {
        currencyExchangeBox->Offer(
            {-code, 0, "gold_for_standardbag_cash", "gold_for_bag", Bind(*this, &DealBag::Buy, useDiscount)});
        return false;
    }
    LogBagEvent(inGold ? "PURCHASED_BAG" : "PURCHASED_STANDARD_BAG", "num_wins_milestone",
                Stats::GetNumWinsMilestone());
    RevenueTracker::PurchasedBag();
    return true;
}

// The caller names the wins field, because stock use sends the plain number of wins and a purchase
// sends the milestone.
void DealBag::LogBagEvent(const char* event, const char* winsName, int wins) const {
    const int sessions = Stats::GetNumSessions();
    FlurryAnalytics::LogEvent(event, {{"sessions", sessions}, {"num", static_cast<int>(num_)}, {winsName, wins}});
    AdMediation::TrackEventInTj(event, sessions);
}

void DealBag::ShowPurchasedBag() {
    // No back button: the user turns every card before leaving.
    Navigation().currentBackAction = backAction::None;
    tabChanger->SetToScreen(screenEnum::OpenBag);
    openBag->ShowOpenBagBox(num_);
}

}  // namespace dunkora
