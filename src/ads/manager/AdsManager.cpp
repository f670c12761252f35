/*
 * Takes interstitials and rewarded videos through loading, showing and closing, and then loads the
 * next one. The shared state is awaited_: Show sets it, it blocks a second ad, and EndWait clears
 * it, so one ad continues the game only once. The provider is set up only after the connection
 * check, and its events then drive the rest through OnAdEvent. Sound is paused or lowered for an
 * ad and restored when the ad closes.
 */
#include "ads/manager/AdsManager.h"

#include <utility>

#include "ads/manager/CollectingVidRewButton.h"
#include "core/model/AnalyticsManager.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "platform/Log.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Time.h"
#include "platform/services/ConnectionProbe.h"
#include "platform/storage/Settings.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr double kRetrySeconds = 6;
constexpr float kVolumeUnderInterstitial = 0.5f;
constexpr const char* kRewardScreens[] = {"CoachRewardBox", "WatchVideoButton", "GameResults"};

void Report(std::string_view event, AdKind kind) {
    AnalyticsManager::LogEvent(event, {{"adsType", kind == AdKind::Rewarded ? "Video" : "Interstitial"}});
}

bool IsSoundOff() {
    return PlayerPrefsHelper::GetInt(prefs::kSoundOff) != 0;
}

// The simulator is always in the list. Blank entries are dropped, so "a, ,b" adds just a and b.
std::vector<std::string> TestDevices() {
    std::vector<std::string> devices{"SIMULATOR"};
    for (const std::string& listed : Split(Use<Settings>().Text(Settings::kAdsTestDevices), ','))
        if (const std::string_view id = Trim(listed); !id.empty()) devices.emplace_back(id);
    return devices;
}

}  // namespace

void AdsManager::Awake() {
    // The first manager stays the registered one if another awakes while it exists.
    if (!instance) instance = *this;
    object().KeepAcrossScenes();
}

void AdsManager::Start() {
    Use<ConnectionProbe>().Check(Bind(*this, &AdsManager::InitializeProvider));
}

void AdsManager::InitializeProvider() {
    isInitialize_ = true;
    // The callback holds a Ref and tests it, because the answer may come after the manager is
    // gone.
    Use<Ads>().Initialize(TestDevices(), [self = Ref(*this)](const std::string& status) {
        if (!self) return;
        Log::Debug("Initialization complete :{}", status);
        self->Request(AdKind::Interstitial);
        self->Request(AdKind::Rewarded);
    });
}

void AdsManager::Request(AdKind kind) {
    // One retry at most waits for each kind, or every extra request made while offline would start a loop of its own.
    retries_[kind].Stop();
    Report("LoadAds", kind);
    const auto unit = kind == AdKind::Rewarded ? Settings::kAdsVideoId : Settings::kAdsInterstitialId;
    Use<Ads>().Load(kind, Use<Settings>().Text(unit), [self = Ref(*this), kind](AdEvent event) {
        if (self) self->OnAdEvent(kind, event);
    });
}

Routine AdsManager::RequestLater(AdKind kind) {
    // Waits on unscaled time, so a retry still comes while the game stands still.
    co_await UnscaledSeconds(kRetrySeconds);
    // Removes this routine's own handle first, or Request would stop the very routine that is
    // calling it.
    retries_.erase(kind);
    Request(kind);
}

bool AdsManager::isInterstalAdsReady() {
    if (!isInitialize_) return false;
    // Asking is not a plain query: with nothing loaded it starts a request, which also replaces a
    // waiting retry. The state is then read afresh, so an ad that loads at once already counts.
    if (!Use<Ads>().IsLoaded(AdKind::Interstitial)) Request(AdKind::Interstitial);
    return Use<Ads>().IsLoaded(AdKind::Interstitial);
}

bool AdsManager::isRewardVideoAvaiable() const {
    return isInitialize_ && Use<Ads>().IsLoaded(AdKind::Rewarded);
}

bool AdsManager::ShowInterstitialAds() {
    // Before the first close there is no time to compare with, so nothing is held back. After a
    // close at 100 seconds, shows are refused up to and including 120.
    const bool tooSoon =
        lastTimeCloseInter_ && Time::RealSinceLaunch() - *lastTimeCloseInter_ <= minTimeToShowInterAfterInter;
    if (tooSoon || awaited_ || !Use<Ads>().IsLoaded(AdKind::Interstitial)) return false;
    Show(AdKind::Interstitial);
    return true;
}

bool AdsManager::ShowRewardVideo() {
    if (awaited_ || !isRewardVideoAvaiable()) return false;
    Log::Debug("Show reward video");
    // Cleared for each video, so a reward earned in an earlier one cannot turn this outcome into
    // "AdComplete".
    vidRewardEarned_ = false;
    if (!IsSoundOff()) Use<Mixer>().SetListenerPaused(true);
    Show(AdKind::Rewarded);
    return true;
}

void AdsManager::Show(AdKind kind) {
    Report("ShowAds", kind);
    // The wait and its overlay are set up before the provider is called, so an event raised inside
    // that call already finds them.
    awaited_ = kind;
    collectingVidRewButton_ = Scene::Instantiate(overlayTemplate, {}, Scene::Find("Canvas"));
    Use<Ads>().Show(kind);
    // Coming back from this ad is no reason for an app-open ad.
    isReadyToShowOpenAppAds_ = false;
}

void AdsManager::ShowAppOpenAds() {
    Use<Ads>().ShowAppOpenAd();
}

void AdsManager::OnApplicationPause(bool paused) {
    // The first return to the application only sets the flag, and later returns show an app-open
    // ad. Show clears the flag, so the return from an ad sets it again and shows nothing. Going
    // into the background leaves it alone.
    if (!paused && std::exchange(isReadyToShowOpenAppAds_, true)) ShowAppOpenAds();
}

void AdsManager::OnAdEvent(AdKind kind, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            Report("LoadedAds", kind);
            if (kind == AdKind::Rewarded) Log::Debug("Loaded VideoAds");
            break;
        case AdEvent::FailedToLoad:
            if (kind == AdKind::Rewarded) Log::Debug("Loaded VideoAds Fail");
            Report("LoadFailAds", kind);
            // Stops a retry that is still waiting before its handle is overwritten; otherwise it
            // could no longer be stopped and two would run.
            retries_[kind].Stop();
            retries_[kind] = StartRoutine(RequestLater(kind));
            break;
        case AdEvent::Opened:
            if (kind == AdKind::Interstitial) OnInterstitialOpened();
            break;
        case AdEvent::EarnedReward:
            Report("CallbackAds", kind);
            Request(kind);
            // Only noted here; the screen hears of the reward when the video closes.
            vidRewardEarned_ = true;
            break;
        case AdEvent::Closed: kind == AdKind::Rewarded ? OnVideoClosed() : OnInterstitialClosed(); break;
    }
}

void AdsManager::OnInterstitialOpened() {
    Log::Debug("HandleAdOpened event received");
    // The volume is saved only if none is saved yet, so a repeated opening cannot take the lowered
    // volume for the original. A volume of 0.8 is saved and drops to 0.4.
    if (!IsSoundOff() && !volumeBeforeAd_) {
        volumeBeforeAd_ = Use<Mixer>().ListenerVolume();
        Use<Mixer>().SetListenerVolume(*volumeBeforeAd_ * kVolumeUnderInterstitial);
    }
    FlurryAnalytics::LogEvent("SHOW_MEDIATED_INT_SUCCESS");
}

void AdsManager::OnInterstitialClosed() {
    Log::Debug("HandleAdClosed event received");
    Report("AdsClose", AdKind::Interstitial);
    // Stamped before the results screen continues, so an interstitial requested from there at once
    // is held back by the minimum gap.
    lastTimeCloseInter_ = Time::RealSinceLaunch();
    Request(AdKind::Interstitial);
    ContinueAfterInterstitial();
    MakeAudioOn();
}

void AdsManager::ContinueAfterInterstitial() {
    // After a forced end, the ad's real close event finds no wait here, so the game is not
    // continued a second time.
    if (!EndWait(AdKind::Interstitial)) return;
    if (Object* results = Scene::Find("GameResults"))
        results->SendMessage("ContinueButton");
    else
        Time::SetScale(1);
}

void AdsManager::OnVideoClosed() {
    Report("CloseAds", AdKind::Rewarded);
    Request(AdKind::Rewarded);
    // Has to come before CompletedVid, which destroys the overlay that holds this text.
    SetCollectingVidDebugText("AD HIDDEN");
    CompletedVid();
    MakeAudioOn();
}

void AdsManager::CompletedVid() {
    Log::Debug("AdMediation.CompletedVid()");
    if (!EndWait(AdKind::Rewarded)) return Log::Debug("already collected reward");
    for (const char* name : kRewardScreens)
        if (Object* screen = Scene::Find(name)) return screen->SendMessage(vidRewardEarned_ ? "AdComplete" : "AdFail");
}

void AdsManager::StopWaiting() {
    // Plays the part of the missing close event, so a forced end takes the usual path: the next ad
    // is requested, the screen is told and the sound is restored. A video with no reward earned so
    // far ends as "AdFail".
    if (awaited_) OnAdEvent(*awaited_, AdEvent::Closed);
}

bool AdsManager::EndWait(AdKind kind) {
    if (awaited_ != kind) return false;
    awaited_.reset();
    if (collectingVidRewButton_) collectingVidRewButton_->Destroy();
    collectingVidRewButton_ = nullptr;
    return true;
}

void AdsManager::MakeAudioOn() {
    // Taken out before the sound setting is tested, so a volume saved for this ad is forgotten
    // even with the sound off and cannot be applied after a later one.
    const std::optional<float> volume = std::exchange(volumeBeforeAd_, std::nullopt);
    if (IsSoundOff()) return;
    Use<Mixer>().SetListenerPaused(false);
    if (volume) Use<Mixer>().SetListenerVolume(*volume);
}

void AdsManager::SetCollectingVidDebugText(std::string text) {
    if (instance && instance->collectingVidRewButton_)
        instance->collectingVidRewButton_->Get<CollectingVidRewButton>()->debugText->SetText(std::move(text));
}

}  // namespace dunkora
