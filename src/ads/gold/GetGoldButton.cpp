/*
 * Opens the get-gold box, either for a screen that asks for it or when stored offer-wall credits
 * are found. Start asks for credits first and reads the stored list half a second later, which
 * leaves time for an answer. Credits are only looked at here; GetGoldBox pays and clears them.
 */
#include "ads/gold/GetGoldButton.h"

#include "ads/model/AdMediation.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

constexpr double kSecondsUntilAsking = 0.5;
constexpr double kSecondsUntilReading = 1;

}  // namespace

GetGoldButton::GetGoldButton() {
    // Not left to Awake: the box can be wanted while the top bar has never been shown.
    instance = *this;
    Listen("CheckForEarnedCurrency", [this] { CheckForEarnedCurrency(); });
}

void GetGoldButton::Start() {
    Invoke(kSecondsUntilAsking, AdMediation::CheckForEarnedCurrency);
    Invoke(kSecondsUntilReading, [this] { CheckForEarnedCurrency(); });
}

void GetGoldButton::ShowGetGoldBox() {
    if (instance) instance->getGoldBox->SetActive(true);
}

void GetGoldButton::CheckForEarnedCurrency() {
    const std::vector<int> credits = Use<Preferences>().GetIntArray(AdMediation::GOLD_OFFER_PREF);
    if (!credits.empty() && credits.front() > 0) getGoldBox->SetActive(true);
}

void GetGoldButton::OnApplicationPause(bool paused) {
    if (!paused && !getGoldBox->IsActive()) AdMediation::ShowTjpAppResume();
}

void EarnButton::OnEnable() {
    // Decided once each time the object is enabled, not polled.
    object().SetActive(AdMediation::IsTjpOfferWallAvail());
}

void EarnButton::DisplayOffers() {
    AdMediation::ShowTjpOfferWall();
}

}  // namespace dunkora
