/*
 * Adds collected gold to the balance and shows it in a message box. While enabled, it checks at
 * once and then every 1.5 seconds for offer-wall credits, and pays those stored in the
 * preferences; gold for a video comes in through AdComplete. Both ways end in RewardGold.
 */
#include "ads/gold/GetGoldBox.h"

#include "ads/model/AdMediation.h"
#include "ads/model/ConversionTracker.h"
#include "core/audio/GameSounds.h"
#include "core/dialog/MessageBox.h"
#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "core/model/Saturating.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr double kCreditCheckSeconds = 1.5;

}  // namespace

void GetGoldBox::OnEnable() {
    GameSounds::instance->Play_dunk();
    InvokeRepeating(0, kCreditCheckSeconds, [this] { CheckForEarnedCurrency(); });
}

void GetGoldBox::AdComplete(int amount) {
    RewardGold(amount, FormatThousands(amount), ConversionTracker::kRewardedVideoSource);
}

void GetGoldBox::CheckForEarnedCurrency() {
    AdMediation::CheckForEarnedCurrency();
    int sum = 0;
    std::string parts;
    // The credits are paid as one sum, but the text keeps the parts: 10, 0 and 25 pay 35 and read
    // "10+25".
    for (const int credit : Use<Preferences>().GetIntArray(AdMediation::GOLD_OFFER_PREF)) {
        if (credit <= 0) continue;
        sum = SaturatingAdd(sum, credit);
        parts += (parts.empty() ? "" : "+") + FormatThousands(credit);
    }
    if (sum == 0) return;
    RewardGold(sum, parts, ConversionTracker::kOfferWallSource);
    // Emptied once paid, or the next check would pay the same credits again.
    Use<Preferences>().SetIntArray(AdMediation::GOLD_OFFER_PREF, {});
}

void GetGoldBox::RewardGold(int amount, const std::string& amountText, std::string_view source) {
    Currency::AddGold(amount, source);
    topNavBar->UpdateCurrencyDisplay();
    Text& label = *messageBox->amount;
    // A message box that is still open keeps its earlier amounts, and the new one is appended to
    // them.
    label.SetText(messageBox->object().IsActive() ? label.Shown() + "+" + amountText : amountText);
    messageBox->bodyText->SetTerm(Term{"REWARD RECEIVED"});
    messageBox->object().SetActive(true);
}

}  // namespace dunkora
