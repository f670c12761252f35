#include "ads/model/AdMediation.h"
#include "core/audio/GameSounds.h"
#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "roster/model/CashExchange.h"
#include "roster/players/PlayerDetails.h"
#include "roster/players/PlayerVisualCustomizer.h"

namespace dunkora {
namespace {

/// However much cash is missing, the exchange asks no more than a gold for this much of the price.
constexpr int kCashPerGoldAtMost = 800;
constexpr float kSecondsToCustomize = 0.25f;

}  // namespace

bool PlayerDetails::BuyPlayer() {
    if (player_.IsOwned() || !Pay()) return false;

    player_.Buy();
    if (topNavBar) topNavBar->UpdateCurrencyDisplay();
    // The panel may be showing someone else by then.
    Invoke(kSecondsToCustomize, [this, bought = player_] { customizePlayerBox->Open(bought, true); });
    if (onBought) onBought();
    return true;
}

bool PlayerDetails::Pay() {
    if (player_.goldPrice >= 0) {
        if (Currency::SpendGold(player_.goldPrice, "player")) return true;
        OfferGold();
        return false;
    }

    const int cash = -player_.goldPrice;
    if (Currency::SpendCash(cash)) return true;
    GameSounds::instance->Play_one_dribble();
    //X currencyExchangeBox->object().SetActive(true);
    //X currencyExchangeBox->SetCashPrice(cash, cash / kCashPerGoldAtMost);
    return false;
}

void PlayerDetails::ExchangeGoldForCashAndBuyPlayer() {
    const int cash = -player_.goldPrice;
    if (!BuyMissingCash(cash, cash / kCashPerGoldAtMost, "gold_for_buyplayer_cash", "gold_for_player")) {
        OfferGold();
        return;
    }
    //X currencyExchangeBox->object().SetActive(false);
    BuyPlayer();
}

void PlayerDetails::OfferGold() {
    //G getGoldButton->ShowGetGoldBox();
    AdMediation::ShowTjpInsufficientCurrency();
}

void PlayerDetails::SellPlayer() {
    if (!player_.IsOwned()) return;
    const int reward = player_.goldSellReward;
    if (reward > 0)
        Currency::AddGold(reward, "sellPlayer");
    else
        Currency::AddCash(-reward, "sellPlayer");
    player_.Sell();
    if (topNavBar) topNavBar->UpdateCurrencyDisplay();
}

}  // namespace dunkora
