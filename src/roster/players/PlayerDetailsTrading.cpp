#include "core/audio/GameSounds.h"
#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "roster/players/PlayerDetails.h"
#include "roster/players/PlayerVisualCustomizer.h"
#include "roster/store/CurrencyExchangeBox.h"
#include "roster/store/GoldShortage.h"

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
        OfferMoreGold();
        return false;
    }

    const int cash = -player_.goldPrice;
    if (Currency::SpendCash(cash)) return true;
    GameSounds::instance->Play_one_dribble();
    currencyExchangeBox->Offer({cash, cash / kCashPerGoldAtMost, "gold_for_buyplayer_cash", "gold_for_player",
                                Bind(*this, &PlayerDetails::BuyPlayer)});
    return false;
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
