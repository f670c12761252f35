#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Scene.h"

namespace dunkora {

/// The points at which the game would talk to a mediation or offer-wall network. None is connected, so placements only
/// log, the other hooks do nothing, and nothing is ever available; the ads that do show belong to `AdsManager`.
///
/// It also keeps the record of gold credited by an offer wall, and brings the sound back after an ad.
class AdMediation : public Component {
public:
    /// An integer array: each credit that the get-gold box has not collected yet, oldest first.
    static constexpr char GOLD_OFFER_PREF[] = "GOLD_OFFERWALL_REWARDS";
    static constexpr bool nativeAdIsLoaded = false;
    static constexpr bool nativeAdSmallIsLoaded = false;
    static constexpr bool adMobCenterBannerIsLoaded = false;

    static inline Ref<AdMediation> instance;

    /// Builds the overlay that covers the screen during a rewarded video.
    Template videoOverlayTemplate;
    Ref<Object> collectingVidRewButton;

    static void RecordEarnedAmount(std::string_view currencyName, int amount);
    /// Undoes an ad's pausing or silencing, unless the user has switched the sound off.
    static void MakeAudioOn();
    /// For developers: goes through the motions of a rewarded video without showing one.
    static void PlayVid();
    static void ShowMediationTestSuite();

    static bool IsIntAvail() { return false; }
    static bool IsVidAvail() { return false; }
    static bool IsTjpRewVidAvail() { return false; }
    static bool IsTjpOfferWallAvail() { return false; }

    // Banners, native ads, interstitials and videos.
    static void RequestCenterBanner() {}
    static void ShowCenterBanner() {}
    static void HideCenterBanner() {}
    static void DestroyCenterBanner() {}
    static void HideTopBanner() {}
    static void RequestNativeAd() { LogCall("AdMediation.RequestNativeAd"); }
    static void RequestNativeAdSmall() { LogCall("AdMediation.RequestNativeAdSmall"); }
    static void ReqInt() {}
    static void ShowInt() {}
    static void ReqVid() {}

    // The offer wall and its tracking.
    static void ShowTjpOfferWall() {}
    static void CheckForEarnedCurrency() {}
    static void SetTjLevel(int /*level*/) {}
    static void AddTjTag(std::string_view /*tag*/) {}
    static void SetTjCohort(int /*cohort*/, std::string_view /*value*/) {}
    static void TrackEventInTj(std::string_view /*event*/, std::int64_t /*value*/) {}
    static void ActionCompleteInTj(std::string_view /*engagementId*/) {}

    // Content placements.
    static void ShowTjpAppResume() { LogCall(__func__); }
    static void ShowTjpInsufficientCurrency() { LogCall(__func__); }
    static void ShowTjpHomeScreen() { LogCall(__func__); }
    static void ShowTjpPlayersScreen() { LogCall(__func__); }
    static void ShowTjpStoreScreen() { LogCall(__func__); }
    static void ShowTjpDealsScreen() { LogCall(__func__); }
    static void ShowTjpTwoPlayerScreen() { LogCall(__func__); }
    static void ShowTjpStartersScreen() { LogCall(__func__); }
    static void ShowTjpBackupsScreen() { LogCall(__func__); }
    static void ShowTjpUpgradeScreen() { LogCall(__func__); }
    static void ShowTjpTourScreen() { LogCall(__func__); }
    static void ShowTjpTourScreenAfterFirstWin() { LogCall(__func__); }
    static void ShowTjpTourScreenAfterSecondWin() { LogCall(__func__); }
    static void ShowTjpTourScreenAfterFirstLoss() { LogCall(__func__); }
    static void ShowTjpTourScreenAfterWin() { LogCall(__func__); }
    static void ShowTjpTourScreenAfterLoss() { LogCall(__func__); }
    static void ShowTjpMatchupScreen() { LogCall(__func__); }
    static void ShowTjpGamePlayPause() { LogCall(__func__); }
    static void ShowTjpOutOfStoreItem() { LogCall(__func__); }
    static void ShowTjpPurchasedStoreItem() { LogCall(__func__); }

private:
    void Awake() override;
    void Start() override;
    static void LogCall(std::string_view operation);

    float currentAudioVolume_ = 0;
};

}  // namespace dunkora
