/*
 * Runs the half-time break as routines started when the object is activated. With advertisements
 * enabled and one loaded, ShowAd and ShowContinueButton run side by side, and the user's click
 * leads on to ShowPlayers. Otherwise ShowPlayers starts directly. It ends by opening the timeout
 * screen and deactivating this object.
 */
#include "match/breaks/HalfTime.h"

#include "ads/model/AdMediation.h"
#include "ads/native/NativeAdHolder.h"
#include "core/audio/GameSounds.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "core/model/TwUtils.h"
#include "match/breaks/TimeoutScreen.h"
#include "match/flow/GameController.h"
#include "platform/Log.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr float kBannerTime = 0.5f;
constexpr float kCentreBannerDelay = 0.85f;

/// The box's waits run on game time, which must not stand still behind it.
void KeepTimeRunning() {
    if (Time::Scale() <= 0) Time::SetScale(1);
}

float SecondsToWait(int adSetting) {
    switch (adSetting) {
        case 3: return 7;
        case 4: return 9;
        default: return 5;
    }
}

}  // namespace

void HalfTime::OnEnable() {
    const int adSetting = PlayerPrefsHelper::GetInt(prefs::kBannerAdSetting);
    // A setting of 0 turns the advertisement off even when one is loaded. Other values also choose
    // the wait: 3 gives 7 seconds, 4 gives 9 and the rest 5.
    if (adSetting != 0 && (AdMediation::nativeAdIsLoaded || AdMediation::adMobCenterBannerIsLoaded)) {
        continueButton->SetActive(false);
        StartRoutine(ShowAd());
        // The wait for the button does not depend on ShowAd, so the centre banner's delay is part
        // of it and not added to it.
        StartRoutine(ShowContinueButton(SecondsToWait(adSetting)));
        return;
    }
    Log::Debug("Don't show user ad, go right to halftime players");
    StartRoutine(ShowPlayers());
}

void HalfTime::ContinueOnClick() {
    GameSounds::instance->Play_select();
    StartRoutine(ShowPlayers());
}

Routine HalfTime::ShowAd() {
    Log::Debug("HalfTime.ShowAd()");
    banner->SetActive(false);
    halfTimeBox->SetActive(true);
    coach->SetActive(TwUtils::IsWideScreenDevice());
    KeepTimeRunning();
    // The native advertisement goes first when both kinds are loaded.
    if (AdMediation::nativeAdIsLoaded) {
        Log::Debug("HalfTime.ShowAd(): Call NativeAd");
        nativeAdHolder->ShowAd();
    } else {
        // Only the centre banner is there to show.
        if (nativeAdHolder) nativeAdHolder->object().Destroy();
        co_await Seconds(kCentreBannerDelay);
        AdMediation::ShowCenterBanner();
    }
    Log::Debug("HalfTime.LogAd()");
    PlayerPrefsHelper::AddInt("NUM_HALFTIME_ADS", 1, kMirrored);
    FlurryAnalytics::LogEvent("SHOWED_HALFTIME_AD",
                              {{"type", "halftime"}, {"num_wins_milestone", Stats::GetNumWinsMilestone()}});
}

Routine HalfTime::ShowContinueButton(float secondsToWait) {
    KeepTimeRunning();
    co_await Seconds(secondsToWait);
    continueButton->SetActive(true);
}

Routine HalfTime::ShowPlayers() {
    // Both ways into the break end here, so the advertisement's parts are put away even if they
    // were never shown.
    AdMediation::HideCenterBanner();
    halfTimeBox->SetActive(false);
    coach->SetActive(false);
    banner->SetActive(true);
    co_await Seconds(kBannerTime);
    timeoutScreen->Open();
    if (timeoutScreen->NeedsCoaching()) timeoutScreen->Coach();
    // Comes last, once the bench is open, and lets OnEnable run again at the next activation.
    object().SetActive(false);
}

}  // namespace dunkora
