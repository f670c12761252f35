/*
 * Writes offer-wall credits to a saved list, restores the sound after an ad and logs the ad hooks
 * that do nothing else. Start notes the listener volume, and MakeAudioOn falls back on that value
 * later. The static methods that need the component reach it through the shared instance and skip
 * that part of their work while it is unset.
 */
#include "ads/model/AdMediation.h"

#include <utility>
#include <vector>

#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "platform/Log.h"
#include "platform/audio/Mixer.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace dunkora {
namespace {

constexpr int kLargeCredit = 50;

}  // namespace

void AdMediation::Awake() {
    instance = *this;
    object().KeepAcrossScenes();
}

void AdMediation::Start() {
    currentAudioVolume_ = Use<Mixer>().ListenerVolume();
    RequestNativeAdSmall();
}

void AdMediation::RecordEarnedAmount(std::string_view currencyName, int amount) {
    if (amount <= 0) return;
    FlurryAnalytics::LogEvent("EARNED_OFFERWALL_GOLD");
    // The bound belongs to the upper event: 50 logs EARNED_OFFERWALL_GOLD_OVER_50 and 49 logs
    // EARNED_OFFERWALL_GOLD_UNDER_50.
    FlurryAnalytics::LogEvent(amount >= kLargeCredit ? "EARNED_OFFERWALL_GOLD_OVER_50"
                                                     : "EARNED_OFFERWALL_GOLD_UNDER_50");
    Log::Debug("HandleEarnedCurrency: currencyName: {}, amount: {}", currencyName, amount);

    // The array is read, extended and written back whole, so credits still waiting are kept: [20]
    // and a grant of 50 become [20, 50].
    std::vector<int> credits = Use<Preferences>().GetIntArray(GOLD_OFFER_PREF);
    credits.push_back(amount);
    Use<Preferences>().SetIntArray(GOLD_OFFER_PREF, std::move(credits));
    // The credit is stored before the button is told, so a handler that reads the list finds it.
    // In a scene without the button, the credit simply waits in the preferences.
    if (Object* plusButton = Scene::Find("PlusButton")) plusButton->SendMessage("CheckForEarnedCurrency");
}

void AdMediation::MakeAudioOn() {
    if (!instance || PlayerPrefsHelper::GetInt(prefs::kSoundOff) != 0) return;
    Mixer& mixer = Use<Mixer>();
    mixer.SetListenerPaused(false);
    // A listener that still has some volume keeps it; only a silent one gets the volume noted in
    // Start.
    if (mixer.ListenerVolume() <= 0) mixer.SetListenerVolume(instance->currentAudioVolume_);
}

void AdMediation::PlayVid() {
    if (instance && instance->videoOverlayTemplate) {
        instance->collectingVidRewButton =
            Scene::Instantiate(instance->videoOverlayTemplate, {}, Scene::Find("Canvas"));
    }
    PlayerPrefsHelper::SetInt(prefs::kGamesSinceWatchingAd, 0, kMirrored);
}

void AdMediation::ShowMediationTestSuite() {
    const auto appId = Use<Settings>().Text(Settings::kAdsAppId);
    Log::Debug("Mediation test suite for app id \"{}\": no ad network is connected, so there is nothing to show",
               appId.empty() ? "(none set)" : appId);
}

void AdMediation::LogCall(std::string_view operation) {
    Log::Debug("{}()", operation);
}

}  // namespace dunkora
