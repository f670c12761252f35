/*
 * Offers gold for a video when one is due, and otherwise shows a countdown to the next. Setup
 * reads the state into due_ and dresses the views from it, on enabling, when the countdown ends
 * and after a paid video. A poll every two seconds catches a wait that is already over and a video
 * that has loaded meanwhile.
 */
#include "ads/gold/WatchVideoButton.h"

#include "ads/gold/GetGoldBox.h"
#include "ads/manager/AdsManager.h"
#include "ads/model/VideoCounters.h"
#include "core/audio/GameSounds.h"
#include "core/dialog/Timer.h"
#include "core/widgets/CountBadges.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr double kPollSeconds = 2;
/// Handed back by the count-down when it runs out; nothing reads it.
constexpr int kTimerTag = 2;

}  // namespace

WatchVideoButton::WatchVideoButton() {
    Listen("AdComplete", [this] { AdComplete(); });
    Listen("TimerComplete", [this] { TimerComplete(); });
}

void WatchVideoButton::OnEnable() {
    Setup();
    InvokeRepeating(kPollSeconds, kPollSeconds, [this] { Poll(); });
}

void WatchVideoButton::Setup() {
    due_ = VideoCounters::GetNumGoldVids() > 0;
    amountText->SetText("+" + FormatThousands(VideoCounters::GetGoldVideoOffer().amount));
    pitch->SetActive(due_);
    waitNotice->SetActive(!due_);
    if (!due_) timer->SetSecondsToWait(VideoCounters::SecondsUntilGoldVidAvailable(), kTimerTag);
    button->SetInteractable(due_);
    ShowButton();
    numGoldVidsIcon->UpdateNum();
}

void WatchVideoButton::ShowButton() {
    // During the wait the button stays visible but cannot be pressed. Only a due video that is not
    // loaded swaps it for the notice.
    const bool shown = !due_ || AdsManager::instance->isRewardVideoAvaiable();
    button->object().SetActive(shown);
    noVideoNotice->SetActive(!shown);
}

void WatchVideoButton::Poll() {
    // The label's own count falls behind while the application is paused.
    if (!due_ && VideoCounters::GetNumGoldVids() > 0) return TimerComplete();
    // Brings a hidden button back once a video is loaded. A video that has gone away is noticed in
    // WatchAd instead, when showing it fails.
    if (AdsManager::instance->isRewardVideoAvaiable()) ShowButton();
}

void WatchVideoButton::TimerComplete() {
    Setup();
    GameSounds::instance->Play_light_click_2();
}

void WatchVideoButton::WatchAd() {
    if (!due_) return;
    GameSounds::instance->Play_select();
    VideoCounters::LogVideoRequest("FREEGOLD");
    if (!AdsManager::instance->ShowRewardVideo()) ShowButton();
}

void WatchVideoButton::AdComplete() {
    if (!due_) return;
    // Used up before Setup reads the count again, so due_ turns false once none is left and a
    // repeated message then pays nothing.
    VideoCounters::UseGoldVid();
    Setup();
    getGoldBox->AdComplete(VideoCounters::GetGoldVideoOffer().amount);
    VideoCounters::LogVideoView("FREE_GOLD");
}

}  // namespace dunkora
