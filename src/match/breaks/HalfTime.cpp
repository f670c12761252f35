#include "match/breaks/HalfTime.h"

#include <fmt/format.h>

#include "ads/model/AdMediation.h"
#include "core/audio/GameSounds.h"
#include "core/hints/GameHintMsg.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Stats.h"
#include "core/model/TwUtils.h"
#include "match/breaks/TimeoutScreen.h"
#include "match/flow/GameController.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

constexpr std::string_view kHalfTimeAds = "NUM_HALFTIME_ADS";
constexpr float kBannerTime = 0.5f;

float SecondsToWait(int adSetting) {
    switch (adSetting) {
        case 3: return 7;
        case 4: return 9;
        default: return 5;
    }
}

}  // namespace

void HalfTime::OnEnable() {
    const int adSetting = Use<Preferences>().GetInt("BANNER_AD_SETTING");
    const bool adLoaded = AdMediation::nativeAdIsLoaded || AdMediation::adMobCenterBannerIsLoaded;
    StartRoutine(adSetting != 0 && adLoaded ? ShowAd(SecondsToWait(adSetting)) : ShowPlayers());
}

void HalfTime::ContinueOnClick() {
    GameSounds::instance->Play_select();
    StartRoutine(ShowPlayers());
}

Routine HalfTime::ShowAd(float secondsToWait) {
    banner->SetActive(false);
    continueButton->SetActive(false);
    halfTimeBox->SetActive(true);
    coach->SetActive(TwUtils::IsWideScreenDevice());
    PlayerPrefsHelper::SetInt(kHalfTimeAds, Use<Preferences>().GetInt(kHalfTimeAds) + 1, true);
    FlurryAnalytics::LogEvent("SHOWED_HALFTIME_AD",
                              {"type:halftime", fmt::format("num_wins_milestone:{}", Stats::GetNumWinsMilestone())});
    co_await Seconds(secondsToWait);
    continueButton->SetActive(true);
}

Routine HalfTime::ShowPlayers() {
    halfTimeBox->SetActive(false);
    coach->SetActive(false);
    banner->SetActive(true);
    co_await Seconds(kBannerTime);
    timeoutScreen->Open();
    if (timeoutScreen->NeedsCoaching()) {
        gameController->ShowHintArrow(TimeoutScreen::kPutInArrow);
        gameController->ShowHint(true).Dehydrated();
    }
    object().SetActive(false);
}

}  // namespace dunkora
