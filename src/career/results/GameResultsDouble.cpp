/*
 * Handles the second payment of a match's rewards for watching a video. OfferDoubleRewards shows
 * the box, DoubleRewardsOnClick starts the video, and AdComplete opens a message box whose button
 * does the paying. videoStarted_ and doubled_ guard that path, and a failed or refused video ends
 * at the claim button alone.
 */
#include <utility>

#include "ads/manager/AdsManager.h"
#include "ads/model/VideoCounters.h"
#include "career/results/DoubleRewardsBox.h"
#include "career/results/GameResults.h"
#include "career/results/ResultsBox.h"
#include "core/audio/GameSounds.h"
#include "core/hud/XpLevelBar.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/Stats.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"

namespace dunkora {

void GameResults::OfferDoubleRewards() {
    doubleRewardsBox->object().SetActive(false);
    xpDoubledBox->SetActive(false);
    cashDoubledBox->SetActive(false);
    // A live event gets the offer even when lost; another match has to be won and must not be a
    // championship.
    const bool due = outcome_.kind == MatchOutcome::Kind::LiveEvent || (outcome_.Won() && !outcome_.IsChampionship());
    if (!due || !AdsManager::instance || !AdsManager::instance->isRewardVideoAvaiable()) return;
    // The box brings ways on of its own.
    claimButton->SetActive(false);
    doubleRewardsBox->object().SetActive(true);
    FlurryAnalytics::LogEvent("SHOW_DOUBLE_REWARDS_BOX",
                              {{"type", "vungle"}, {"num_wins_milestone", Stats::GetNumWinsMilestone()}});
}

void GameResults::DoubleRewardsOnClick() {
    if (step_ != Step::Results || videoStarted_) return;
    Time::SetScale(1);
    GameSounds::instance->Play_select();
    // Cleared before the video is tried, so no interstitial follows even if the video fails to
    // start.
    afterClaim_.showIntAd = false;
    VideoCounters::LogVideoRequest("DOUBLEREWARDS");
    doubleRewardsBox->object().SetActive(false);
    videoStarted_ = AdsManager::instance->ShowRewardVideo();
    if (!videoStarted_) AdFail();
}

void GameResults::AdComplete() {
    if (!videoStarted_ || doubled_) return;
    cashDoubledMessageBox->SetActive(true);
    GameSounds::instance->Play_coin_glow();
}

void GameResults::AdFail() {
    doubleRewardsBox->OfferClaimOnly();
}

void GameResults::AdMessageContinueOnClick() {
    // One video pays once, however often its message box is shown or tapped.
    if (!videoStarted_ || std::exchange(doubled_, true)) return;
    GameSounds::instance->Play_select();
    // Start has paid these amounts once, so paying them again makes the double: 120 points become
    // 240, the number shown below.
    EarnedXP(rewards_.totalXpNum);
    Currency::AddCash(rewards_.TotalCash(), "doubleRewVid");
    cashDoubledMessageBox->SetActive(false);
    doubleRewardsBox->OfferClaimOnly();
    // 2LL widens the product to 64 bits, so doubling a large int cannot overflow.
    xpDoubledNum->SetText(FormatThousands(2LL * rewards_.totalXpNum));
    cashDoubledNum->SetText(FormatThousands(2LL * rewards_.TotalCash()));
    msgBox->xpBar->Show(Currency::GetCurrentXp());
    xpDoubledBox->SetActive(true);
    cashDoubledBox->SetActive(true);
    GameSounds::instance->Play_coin_glow_2();
}

}  // namespace dunkora
