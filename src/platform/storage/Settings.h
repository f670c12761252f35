#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scene/Services.h"
#include "platform/storage/TextTable.h"

namespace dunkora {

/// Ids and addresses that belong to whoever publishes the game, read from the optional `settings.json` in the data
/// folder. `{"backend": {"url": ...}}` and `{"backend.url": ...}` name the same setting.
class Settings : public Service {
public:
    /// With both of these set the game uses the hosted back-end in place of the embedded one.
    static constexpr std::string_view kBackendUrl = "backend.url";
    static constexpr std::string_view kBackendTitleId = "backend.titleId";
    /// A link button whose setting is empty is hidden.
    static constexpr std::string_view kRatingUrl = "links.ratingUrl";
    static constexpr std::string_view kSupportEmail = "links.supportEmail";
    static constexpr std::string_view kZindleSupportEmail = "links.zindleSupportEmail";
    static constexpr std::string_view kGooglePlayAppId = "links.googlePlayAppId";
    static constexpr std::string_view kAmazonAppId = "links.amazonAppId";
    /// Fetched once before the ad provider starts, unless it is empty.
    static constexpr std::string_view kAdsProbeUrl = "ads.probeUrl";
    /// These three are handed to the ad provider. The devices are separated by commas.
    static constexpr std::string_view kAdsInterstitialId = "ads.interstitialId";
    static constexpr std::string_view kAdsVideoId = "ads.videoId";
    static constexpr std::string_view kAdsTestDevices = "ads.testDevices";
    /// The ad account's app id, named by the developers' mediation test suite.
    static constexpr std::string_view kAdsAppId = "ads.appId";

    explicit Settings(const std::filesystem::path& dataFolder);

    /// The file's value, else `fallback`.
    std::string Text(std::string_view key, std::string_view fallback = {}) const;

private:
    TextTable values_;
};

}  // namespace dunkora
