/*
 * Carries a purchase on the upgrade page from the tap to the redrawn grid. BuyUpgrade checks that
 * the offer still stands, takes the payment, records the upgrade, and then either starts the wait
 * or finishes at once. A failed payment changes nothing on the player and opens an offer of more
 * currency instead. The price and level come from the buy panel as last drawn, which is why they
 * are checked against the record first.
 */
#include "ads/model/AdMediation.h"
#include "core/audio/GameSounds.h"
#include "core/dialog/Timer.h"
#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/NotificationQueue.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "platform/Log.h"
#include "roster/model/Players.h"
#include "roster/store/CurrencyExchangeBox.h"
#include "roster/store/GoldShortage.h"
#include "roster/upgrades/UpgradeScreen.h"

namespace dunkora {
namespace {

constexpr char kUsedInstantCompleteKey[] = "USED_INSTANT_COMPLETE";
constexpr char kFirstUpgradeActionId[] = "first-upgrade";
/// A wait of up to this many seconds is not worth pointing out a way round.
constexpr int kShortWaitSeconds = 10;

bool HasUsedInstantComplete() {
    return PlayerPrefsHelper::GetInt(kUsedInstantCompleteKey) == 1;
}

}  // namespace

void UpgradeScreen::BuyUpgrade(Purchase purchase) {
    if (!IsOnSale(purchase)) {
        // The upgrade ended while its timer still had a moment to run.
        if (purchase == Purchase::InstantComplete) TimerComplete();
        return;
    }
    if (!Pay(purchase)) return;

    GameSounds::instance->Play_air_pump();
    Log::Debug("upgradeTime: {}", Players::GetUpgradeLength(currentLevel_));
    if (purchase != Purchase::InstantComplete) GameSounds::instance->Play_three_dribbles();
    // Must run before StartWaiting, which may replace the go-back hint switched on here with the
    // one for completing instantly.
    NoteFirstUpgrade();
    // Both flags false means a timed upgrade, which is only started here.
    player_.BuyStatUpgradeByNum(currentType_, purchase == Purchase::Instant, purchase == Purchase::InstantComplete);
    if (purchase == Purchase::Timed)
        StartWaiting();
    else
        FinishNow(purchase == Purchase::InstantComplete);
    // The total pops only when the stats have just risen, which a timed purchase does not do yet.
    UpdateUpgradeDisplay(purchase != Purchase::Timed);
    topNavBar->UpdateCurrencyDisplay();
}

// Completing instantly needs a running upgrade; the other two need an open type with none running.
// The level check refuses outdated prices: if the panel was drawn at lowest level 1 and another
// type's upgrade has since raised it to 2, the tap buys nothing.
bool UpgradeScreen::IsOnSale(Purchase purchase) const {
    const bool running = upgrades::SecondsLeft(player_, currentType_).has_value();
    if (purchase == Purchase::InstantComplete) return running;
    return !running && upgrades::IsOpen(player_, currentType_) && upgrades::LowestLevel(player_) == currentLevel_;
}

bool UpgradeScreen::Pay(Purchase purchase) {
    if (purchase == Purchase::Timed && prices_.timedCash > 0) {
        if (Currency::SpendCash(prices_.timedCash)) return true;
        GameSounds::instance->Play_one_dribble();
        // The box is given the timed purchase as its callback, so a purchase made through it
        // passes IsOnSale and Pay again.
        currencyExchangeBox->Offer({prices_.timedCash, prices_.instantGold, "gold_for_upgrade_cash", "gold_for_upgrade",
                                    Bind(*this, &UpgradeScreen::BuyTimeredUpgrade)});
        return false;
    }

    // A timed upgrade gets this far only when it has no cash price. Completing instantly costs the
    // same gold at every level.
    const int gold = purchase == Purchase::Timed     ? prices_.timedGold
                     : purchase == Purchase::Instant ? prices_.instantGold
                                                     : upgrades::kInstantCompleteGold;
    if (Currency::SpendGold(gold, "upgrade")) return true;
    OfferMoreGold();
    return false;
}

void UpgradeScreen::NoteFirstUpgrade() {
    if (PlayerPrefsHelper::GetInt(prefs::kBuyUpgrade) != 0) return;
    hintArrows[kBuyHint]->SetActive(false);
    hintArrows[kGoBackHint]->SetActive(true);
    PlayerPrefsHelper::SetInt(prefs::kBuyUpgrade, 1, kMirrored);
    FlurryAnalytics::LogEvent("PURCHASED_FIRST_UPGRADE", {{"num_wins", Stats::GetNumWins()},
                                                          {"num_losses", Stats::GetNumLosses()},
                                                          {"sessions", Stats::GetNumSessions()}});
    AdMediation::TrackEventInTj("PURCHASED_FIRST_UPGRADE", Stats::GetNumSessions());
    AdMediation::ActionCompleteInTj(kFirstUpgradeActionId);
}

void UpgradeScreen::FinishNow(bool wasRunning) {
    GameSounds::instance->Play_chime_shimmer();
    ShowInBuyPanel(purchasedMessage);
    // An outright instant purchase sets this flag too, so StartWaiting will not point out instant
    // completion to that player afterwards.
    if (!HasUsedInstantComplete()) {
        PlayerPrefsHelper::SetInt(kUsedInstantCompleteKey, 1, kLocalOnly);
        hintArrows[kGoBackHint]->SetActive(true);
    }
    // Only StartWaiting queues this notification, so an upgrade bought outright has none to
    // remove.
    if (wasRunning)
        NotificationQueue::instance->RemoveNotification(Notification::UPGRADE_FINISHED, player_.playerPrefNum);
    MoveOnAfterPurchase();
}

void UpgradeScreen::StartWaiting() {
    const int length = Players::GetUpgradeLength(currentLevel_);
    ShowInBuyPanel(upgradeInProgress);
    Arm(*progressTimer, length, currentType_);
    // Uses the same margin that Arm adds, so the notification and the timer fall due together: a
    // length of 60 seconds puts both at 62.
    NotificationQueue::instance->Add(SessionVars::Now() + length + kTimerMarginSeconds, Notification::UPGRADE_FINISHED,
                                     player_.playerPrefNum);

    // A player who has never finished an upgrade instantly is kept on this type, with that hint
    // alone showing, if the wait is longer than 10 seconds. In every other case the page moves on
    // to the next type.
    if (!HasUsedInstantComplete() && length > kShortWaitSeconds) {
        for (int hint = 0; hint < kNumHints; ++hint) hintArrows[hint]->SetActive(hint == kInstantCompleteHint);
    } else {
        MoveOnAfterPurchase();
    }
}

}  // namespace dunkora
