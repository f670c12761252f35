/*
 * Decides at the start of a map view whether to offer two different random rewards for a video,
 * and pays them once if the video completes. Start either sets the box up or hides it, and each
 * hidden view raises a stored count that makes the next view due. After that the outcome arrives
 * as messages: a completed video pays at once and then plays the reveal, while a failed video or
 * an expired countdown closes the box.
 */
#include "ads/coach/CoachRewardBox.h"

#include <fmt/format.h>

#include "ads/manager/AdsManager.h"
#include "ads/model/VideoCounters.h"
#include "career/model/TourRequests.h"
#include "core/audio/GameSounds.h"
#include "core/dialog/Timer.h"
#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "roster/model/Supplies.h"

namespace dunkora {
namespace {

constexpr char kHiddenKey[] = "COACH_REWARD_HIDDEN";
constexpr char kOfferedKey[] = "TOTAL_COACH_REWARDS_OFFERED";
/// Of a draw of 0 to 99 on the session's first view of the map.
constexpr int kLeastDrawToOffer = 25;
constexpr int kFirstOfferSeconds = 10;
/// By `COACH_REWARD_TIMER`, from 1 on; any other value has no countdown.
constexpr std::array kCountdownSeconds{5, 7, 10};
constexpr float kRevealSeconds = 1;

struct RateMilestone {
    int wins;
    const char* key;
};
constexpr RateMilestone kRateMilestones[] = {
    {10, "SHOWED_RATE_APP_5"}, {75, "SHOWED_RATE_APP_6"}, {500, "SHOWED_RATE_APP_7"}};

// The stored setting counts from 1, so it is shifted down to an index: 2 gives index 1 and 7
// seconds. A setting of 0 or 4 falls outside the table and gives 0, which SetUp takes as no
// countdown.
int CountdownSeconds(int offersSoFar) {
    if (offersSoFar < 2) return kFirstOfferSeconds;
    const int index = PlayerPrefsHelper::GetInt(prefs::kCoachRewardTimer) - 1;
    return index >= 0 && index < std::ssize(kCountdownSeconds) ? kCountdownSeconds[index] : 0;
}

// The reward number is the index into the amounts and, below the first gold reward, also the item
// to add. Number 4 adds 3 of item 4, while number 6 adds 5 gold.
void Pay(int reward) {
    const int amount = CoachRewardBox::kRewardAmounts.at(reward);
    if (reward >= CoachRewardBox::kFirstGoldReward)
        Currency::AddGold(amount, "rewVid");
    else
        Supplies::AddItem(reward, amount);
}

}  // namespace

CoachRewardBox::CoachRewardBox() {
    Listen("AdComplete", [this] { AdComplete(); });
    Listen("AdFail", [this] { AdFail(); });
    Listen("TimerComplete", [this] { TimerComplete(); });
}

void CoachRewardBox::Start() {
    const SessionVars& session = *SessionVars::instance;
    const int hidden = PlayerPrefsHelper::GetInt(kHiddenKey);
    watchButton->SetActive(true);
    continueButton->SetActive(false);

    // A view that was passed over makes the next one due without a draw. With no such view behind
    // it, only the session's first view of the map gets a draw.
    const bool due = hidden > 0 || (session.numMapViewsThisSession == 1 && Random::Int(0, 100) >= kLeastDrawToOffer);
    // A due box still needs a win, a loaded video, no practice and no pending leaderboard panel.
    // If one of these fails, the hidden count goes on growing, so the offer stays due for the next
    // view.
    const bool offered = due && !session.goToPractice && Stats::GetNumWins() > 0 && AdsManager::instance &&
                         AdsManager::instance->isRewardVideoAvaiable() && !PendingTourRequests().showLeaderboardPanel;
    if (offered) return SetUp();

    object().SetActive(false);
    PlayerPrefsHelper::SetInt(kHiddenKey, hidden + 1, kLocalOnly);
    if (session.wonLastGame) ShowRateApp();
}

void CoachRewardBox::SetUp() {
    const SessionVars& session = *SessionVars::instance;
    if (session.numMapViewsThisSession == 1)
        headerText->SetTerm(Term{"WELCOME BACK!"});
    else if (!session.wonLastGame)
        headerText->SetTerm(Term{"TUFF LOSS!"});
    // Back to zero, so after this offer a later view in the same session is not due until another
    // one has been passed over.
    PlayerPrefsHelper::SetInt(kHiddenKey, 0, kLocalOnly);
    FlurryAnalytics::LogEvent("SHOW_COACH_VID_REW_BOX",
                              {{"type", "vungle"}, {"num_wins_milestone", Stats::GetNumWinsMilestone()}});
    const int offers = PlayerPrefsHelper::AddInt(kOfferedKey, 1, kLocalOnly);

    constexpr int kLast = static_cast<int>(kRewardAmounts.size());
    // The range starts at 1, so entry 0 of the amounts is not offered.
    reward1 = Random::Int(1, kLast);
    // Draws again until the two numbers differ. This ends only because the table has more than one
    // number to draw.
    do reward2 = Random::Int(1, kLast);
    while (reward2 == reward1);
    ShowRewards();
    GameSounds::instance->Play_coin_glow_2();

    const int seconds = CountdownSeconds(offers);
    // The box starts with either a close button or a countdown, not both. A countdown closes the
    // box by itself when it runs out, so the user is not stuck without the button.
    closeButton->SetActive(seconds == 0);
    timer->object().SetActive(seconds > 0);
    if (seconds > 0) timer->SetSecondsToWait(seconds, 0);
}

void CoachRewardBox::ShowRewards() {
    reward1Photo->sprite = rewardSprites.at(reward1);
    reward2Photo->sprite = rewardSprites.at(reward2);
    reward1Amount->SetText(fmt::format("X {}", kRewardAmounts.at(reward1)));
    reward2Amount->SetText(fmt::format("X {}", kRewardAmounts.at(reward2)));
}

void CoachRewardBox::CloseBox() {
    GameSounds::instance->Play_select();
    object().SetActive(false);
    if (topNavBar) topNavBar->UpdateCurrencyDisplay();
}

void CoachRewardBox::Dismiss() {
    if (closeButton->IsActive() || continueButton->IsActive()) CloseBox();
}

void CoachRewardBox::WatchVideoOnClick() {
    if (videoStarted_) return;
    GameSounds::instance->Play_select();
    watchButton->SetActive(false);
    timer->object().SetActive(false);
    FlurryAnalytics::LogEvent("PLAY_VIDEO_AD",
                              {{"type", "COACHREWARD"}, {"num_wins_milestone", Stats::GetNumWinsMilestone()}});
    videoStarted_ = AdsManager::instance->ShowRewardVideo();
    // The video went away since the box was offered: leave the user a way out.
    if (!videoStarted_) closeButton->SetActive(true);
}

// A completion that arrives when this box has started no video is ignored too. Both rewards are
// paid before the reveal starts, so they do not depend on the animation running to its end.
void CoachRewardBox::AdComplete() {
    // One video pays once.
    if (!videoStarted_ || std::exchange(paid_, true)) return;
    VideoCounters::LogVideoView("COACH_REWARD");
    Pay(reward1);
    Pay(reward2);
    StartRoutine(ShowReward());
}

Routine CoachRewardBox::ShowReward() {
    bodyText->SetTerm(Term{"REWARD RECEIVED"});
    // With time standing still a scaled wait would not end and the continue button would never
    // appear, so the pauses are skipped. The scale is read again before the second pause because
    // it may have changed during the first.
    if (Time::Scale() > 0) co_await Seconds(kRevealSeconds);
    reward2Hider->SetActive(false);
    starParticles->SetActive(true);
    GameSounds::instance->Play_coin_glow_2();
    if (Time::Scale() > 0) co_await Seconds(kRevealSeconds);
    continueButton->SetActive(true);
}

void CoachRewardBox::AdFail() {
    CloseBox();
}

void CoachRewardBox::TimerComplete() {
    CloseBox();
}

void CoachRewardBox::ShowRateApp() {
    const int wins = Stats::GetNumWins();
    for (const auto& [least, key] : kRateMilestones) {
        // Takes the first milestone that is reached and not yet marked, and then returns, so one
        // call asks at most once. With 80 wins and no marks, this call uses the 10-win row and a
        // later one the 75-win row.
        if (wins < least || PlayerPrefsHelper::GetInt(key) != 0) continue;
        if (rateAppPrompt) rateAppPrompt->SetActive(true);
        PlayerPrefsHelper::SetInt(key, 1, kLocalOnly);
        if (PlayFabManager::instance) PlayFabManager::instance->SetUserDataForKey(key, 1);
        return;
    }
}

}  // namespace dunkora
