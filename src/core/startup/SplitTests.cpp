/*
 * Gives a new install its settings: random draws for ads, banners and offers, and fixed values
 * that do not depend on chance. The results are stored on the device, and the drawn groups are
 * also reported to the analytics or ad services, so that installs can be told apart there.
 */
#include "core/startup/SplitTests.h"

#include "ads/model/AdMediation.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

constexpr int kAdFreePercent = 1;
constexpr int kBannerPercent = 99;
constexpr int kPlayerPricing = 2;

constexpr std::pair<const char*, int> kSameForEveryone[] = {
    {prefs::kNativeHalftimeAdsEnabled, 1},
    {prefs::kSocialPlatformEnabled, 1},
    {prefs::kUpgradePriceMultiplier, 3},
    {prefs::kIncreaseUpgradeTime, 5},
    {prefs::kDoubleRewardBubble, 3},
    {prefs::kCoachRewardTimer, 1},
    {prefs::kGoldVid, 0},
    {prefs::kPlayerPricing, kPlayerPricing},
};

struct OfferGroup {
    int belowPercent;
    const char* name;
};

// Upper bounds, not shares: rolls 0 to 84 give A, 85 to 89 D, 90 to 94 C and 95 to 99 B. They must
// rise and end at 100, or a roll could match no entry and leave the lookup without a group to
// point at.
constexpr OfferGroup kOfferGroups[] = {{85, "GROUP_A"}, {90, "GROUP_D"}, {95, "GROUP_C"}, {100, "GROUP_B"}};

void DrawAdGroups() {
    const bool adsOff = Random::Chance(kAdFreePercent);
    const std::string group = adsOff ? "ADS_OFF" : "ADS_ON";
    PlayerPrefsHelper::SetInt(prefs::kAdsOff, adsOff ? 1 : 0, kLocalOnly);
    FlurryAnalytics::LogEvent(group);
    FlurryAnalytics::LogEvent("SPLIT_TEST_ADS_OFF", {{"test", group}});

    // Drawn separately from the ad-free group, so an install without ads gets a banner setting
    // too.
    const int banner = Random::Chance(kBannerPercent) ? 2 : 0;
    PlayerPrefsHelper::SetInt(prefs::kBannerAdSetting, banner, kLocalOnly);
    FlurryAnalytics::LogEvent(fmt::format("BANNER_AD_SETTING_{}", banner));
}

void DrawOfferGroup() {
    const int roll = Random::Int(0, 100);
    const auto* group = std::ranges::find_if(kOfferGroups, [&](const auto& g) { return roll < g.belowPercent; });
    PlayerPrefsHelper::SetString(prefs::kTapjoyGroup, group->name, kLocalOnly);
    AdMediation::AddTjTag(group->name);
    AdMediation::SetTjCohort(1, group->name);
}

}  // namespace

void SetupSplitTests(int buildNumber) {
    PlayerPrefsHelper::SetInt(prefs::kBuildNumberAtFirstLaunch, buildNumber, kLocalOnly);
    DrawAdGroups();
    for (const auto& [key, value] : kSameForEveryone) PlayerPrefsHelper::SetInt(key, value, kLocalOnly);
    // The suffix repeats the 1 stored for kSocialPlatformEnabled, so the two must change together.
    FlurryAnalytics::LogEvent("SOCIAL_PLATFORM_ENABLED_1");
    PlayFabManager::instance->SetUserDataForKey(prefs::kPlayerPricing, kPlayerPricing);
    DrawOfferGroup();
}

}  // namespace dunkora
