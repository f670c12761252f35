/*
 * Switches the box between two states: the offer, with a countdown or a button to decline at once,
 * and the claim button alone. OnEnable sets up the offer from the split test, and TimerComplete
 * moves on to the claim button, called by the timer's message or by OfferClaimOnly.
 */
#include "career/results/DoubleRewardsBox.h"

#include <array>

#include "core/dialog/Timer.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr float kBubbleDelaySeconds = 0.15f;
constexpr int kFirstTimedSetting = 2;
/// By the split test's value, from `kFirstTimedSetting` on; any other value has no countdown.
constexpr std::array kCountdownSeconds{5, 7, 10};

int CountdownSeconds(int setting) {
    // Setting 3 gives index 1 and so 7 seconds; settings 1 and 5 fall outside the table and give
    // 0.
    const int index = setting - kFirstTimedSetting;
    return index >= 0 && index < std::ssize(kCountdownSeconds) ? kCountdownSeconds[index] : 0;
}

}  // namespace

DoubleRewardsBox::DoubleRewardsBox() {
    Listen("TimerComplete", [this] { TimerComplete(); });
}

void DoubleRewardsBox::OnEnable() {
    if (claimOnly_) return;
    claimButton->SetActive(false);
    const int setting = PlayerPrefsHelper::GetInt(prefs::kDoubleRewardBubble);
    const int seconds = CountdownSeconds(setting);
    dontDoubleButton->SetActive(seconds == 0);
    if (seconds > 0) timer->SetSecondsToWait(seconds, 0);
    StartRoutine(ShowBubbles(seconds, setting));
}

void DoubleRewardsBox::OnDisable() {
    if (bubble) bubble->SetActive(false);
    if (bubbleWithTimer) bubbleWithTimer->SetActive(false);
}

Routine DoubleRewardsBox::ShowBubbles(int seconds, int splitTestNum) {
    bubble->SetActive(false);
    bubbleWithTimer->SetActive(false);
    co_await Seconds(kBubbleDelaySeconds);
    // Setting 1 has no countdown and gets the plain bubble; setting 0 gets neither.
    if (splitTestNum == 1)
        bubble->SetActive(true);
    else if (seconds >= 1)
        bubbleWithTimer->SetActive(true);
}

void DoubleRewardsBox::TimerComplete() {
    dontDoubleButton->SetActive(false);
    doubleRewardsButton->SetActive(false);
    bubbleWithTimer->SetActive(false);
    claimButton->SetActive(true);
}

void DoubleRewardsBox::OfferClaimOnly() {
    // Set before the box is activated, since OnEnable would otherwise hide the claim button and
    // set the countdown going again.
    claimOnly_ = true;
    object().SetActive(true);
    bubble->SetActive(false);
    TimerComplete();
}

}  // namespace dunkora
