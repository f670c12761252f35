/*
 * Counts unscaled seconds since the overlay was enabled and lets a tap end the wait for an ad.
 * Taps work from 5 seconds on, but the prompt for them appears only after 20. A forced end goes
 * through the manager first, which tells the waiting screen, and then removes the overlay.
 */
#include "ads/manager/CollectingVidRewButton.h"

#include "ads/manager/AdsManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr float kSecondsUntilTappable = 5;
constexpr float kSecondsUntilPrompt = 20;

}  // namespace

void CollectingVidRewButton::OnEnable() {
    timeEnabled_ = 0;
    debugText->object().SetActive(false);
    tapToContinueText->SetActive(false);
}

void CollectingVidRewButton::Update() {
    timeEnabled_ += Time::UnscaledDelta();
    if (timeEnabled_ > kSecondsUntilPrompt) tapToContinueText->SetActive(true);
}

void CollectingVidRewButton::OnClick() {
    if (timeEnabled_ >= kSecondsUntilTappable) ForceCompleteVid();
}

void CollectingVidRewButton::ForceCompleteVid() {
    AdsManager::instance->StopWaiting();
    // The developers' pretend video has an overlay that the manager knows nothing of.
    object().Destroy();
}

}  // namespace dunkora
