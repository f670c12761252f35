#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/services/Ads.h"

namespace dunkora {

/// Keeps an interstitial and a rewarded video loaded, shows them, and tells the screen that is open how they ended.
///
/// A video's outcome goes to the first active object of "CoachRewardBox", "WatchVideoButton" and "GameResults", as the
/// message "AdComplete" or "AdFail". The end of an interstitial goes to "GameResults" as "ContinueButton".
class AdsManager final : public Component {
public:
    /// Seconds from one interstitial's close to the next one's show.
    static constexpr double minTimeToShowInterAfterInter = 20;

    static inline Ref<AdsManager> instance;

    /// Builds a `CollectingVidRewButton`, which covers the screen for as long as an ad has not reported its end.
    Template overlayTemplate;

    /// Asks for a new one when none is loaded.
    bool isInterstalAdsReady();
    bool isRewardVideoAvaiable() const;

    // False means that nothing is shown and no message will follow: the caller has to carry on by itself.
    [[nodiscard]] bool ShowInterstitialAds();
    [[nodiscard]] bool ShowRewardVideo();
    void ShowAppOpenAds();

    /// Hands over the video's outcome, once.
    void CompletedVid();
    /// Carries on as if the ad on the screen had closed.
    void StopWaiting();
    /// Puts the listener back as it was before the ad.
    void MakeAudioOn();
    static void SetCollectingVidDebugText(std::string text);

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void InitializeProvider();
    void Request(AdKind kind);
    Routine RequestLater(AdKind kind);
    void Show(AdKind kind);
    void OnAdEvent(AdKind kind, AdEvent event);
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnVideoClosed();
    void ContinueAfterInterstitial();
    /// False if the game was not waiting for an ad of that kind.
    bool EndWait(AdKind kind);

    bool isInitialize_ = false;
    bool isReadyToShowOpenAppAds_ = false;
    std::map<AdKind, RoutineHandle> retries_;

    std::optional<AdKind> awaited_;
    Ref<Object> collectingVidRewButton_;
    bool vidRewardEarned_ = false;
    std::optional<float> volumeBeforeAd_;
    /// On the real clock.
    std::optional<double> lastTimeCloseInter_;
};

}  // namespace dunkora
