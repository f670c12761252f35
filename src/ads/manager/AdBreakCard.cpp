/*
 * Copies the state of the built-in provider's ad onto a card every frame. The provider owns that
 * state; the card is dressed once when a break begins, and after that only the countdown and the
 * progress bar change.
 */
#include "ads/manager/AdBreakCard.h"

#include <array>
#include <cmath>

#include "core/model/PlayerPrefsHelper.h"
#include "core/widgets/ProgressBar.h"
#include "platform/scene/Object.h"
#include "platform/services/BuiltInAds.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

/// The tips take turns, also from one launch to the next.
constexpr char kNumTipsShownKey[] = "NUM_AD_BREAK_TIPS";
constexpr std::array kTips{"TIP RELEASE", "TIP PUMP FAKE", "TIP ENERGY",   "TIP THREES",    "TIP DRINKS",
                           "TIP BLOCKS",  "TIP UPGRADES",  "TIP SUPPLIES", "TIP DAILY BAG", "TIP BACKUP"};

}  // namespace

void AdBreakCard::LateUpdate() {
    const auto& shown = provider_.OnScreen();
    // A card that is still inactive marks the first frame of a break, so each break uses up one
    // tip. Activating the card before this test would leave it undressed.
    if (shown && !card->IsActiveSelf()) Dress(shown->kind == AdKind::Rewarded);
    card->SetActive(shown.has_value());
    if (!shown) return;
    // Rounded up, so 4.2 seconds left read as 5 and 0 appears only when no time is left.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(shown->secondsLeft))));
    progress->value = 1 - shown->secondsLeft / shown->seconds;
}

void AdBreakCard::Dress(bool rewarded) {
    // A count of 11 gives turn 10 and so the first of the ten tips again. Being unsigned, the turn
    // cannot produce a negative index.
    const auto turn = static_cast<unsigned>(PlayerPrefsHelper::AddInt(kNumTipsShownKey, 1, kLocalOnly)) - 1;
    tip->SetTerm(Term{kTips[turn % kTips.size()]});
    countdownCaption->SetTerm(Term{rewarded ? "REWARD IN" : "BACK TO THE GAME IN"});
    rewardWarning->SetActive(rewarded);
}

void AdBreakCard::CloseOnClick() {
    provider_.Close();
}

}  // namespace dunkora
