/*
 * Pays a one-time bonus and then reveals it. Either give call pays first, records whether the
 * reward was a bag, and goes through the ad step to the reveal, which shows the bag or the cash to
 * match. Both calls share one flag, so an instance pays at most once, whichever of the two comes
 * first.
 */
#include "ads/bonus/BonusReward.h"

#include <utility>

#include "ads/model/AdMediation.h"
#include "ads/native/NativeAdHolder.h"
#include "core/audio/GameSounds.h"
#include "core/model/Currency.h"
#include "core/model/SessionVars.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "roster/model/BagStock.h"

namespace dunkora {
namespace {

constexpr int kTutorialCash = 2000;

struct CashStep {
    int leastDraw;
    int cash;
};
// Sorted from the highest threshold down, because CashFor takes the first row that the draw
// reaches: a draw of 65 misses 90 and 70, reaches 60 and pays 115.
constexpr CashStep kCashSteps[] = {{90, 200}, {70, 125}, {60, 115}, {50, 100}, {40, 75}, {30, 50}, {0, 25}};

}  // namespace

int BonusReward::CashFor(int draw, bool inTutorial) {
    if (inTutorial) return kTutorialCash;
    for (const auto& [leastDraw, cash] : kCashSteps)
        if (draw >= leastDraw) return cash;
    // Reached only by a negative draw, which gets the last row's 25.
    return kCashSteps[std::size(kCashSteps) - 1].cash;
}

void BonusReward::Awake() {
    starParticles->SetActive(false);
}

void BonusReward::GiveBagReward() {
    if (std::exchange(given_, true)) return;
    BagStock::AddStandardBag("bonusReward");
    rewardIsBag_ = true;
    ShowAd();
}

void BonusReward::GiveCashReward() {
    if (std::exchange(given_, true)) return;
    const int draw = Random::Int(0, 100);
    const int amount = CashFor(draw, SessionVars::instance->goToTutorial);
    Currency::AddCash(amount, "bonusReward");
    cashAmount->SetText(FormatThousands(amount));
    rewardIsBag_ = false;
    ShowAd();
}

void BonusReward::ShowAd() {
    if (closeAdButton) closeAdButton->SetActive(false);
    Log::Debug("BonusReward.ShowAd(): AdMediation.nativeAdSmallIsLoaded == false");
    if (nativeAdHolder) nativeAdHolder->object().Destroy();
    ShowReward();
}

void BonusReward::ShowReward() {
    bag->SetActive(rewardIsBag_);
    cash->SetActive(!rewardIsBag_);
    starParticles->SetActive(true);
    GameSounds::instance->Play_coin_glow_2();
    AdMediation::RequestNativeAdSmall();
}

}  // namespace dunkora
