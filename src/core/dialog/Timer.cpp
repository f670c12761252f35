#include "core/dialog/Timer.h"

#include "core/model/TarnwickUtils.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace dunkora {

// Arming restarts the count but not the one-second beat, which runs from OnEnable; the first step
// may therefore come in under a second.
void Timer::SetSecondsToWait(int seconds, int intVal) {
    waitSeconds_ = seconds;
    intValPassed_ = intVal;
    secondsWaited_ = 0;
    Show(seconds);
}

void Timer::OnEnable() {
    InvokeRepeating(1, 1, [this] { Tick(); });
}

void Timer::Tick() {
    if (waitSeconds_ == 0) return;
    // Armed with 3, the label shows 3, 2, 1, and the third tick sends the message instead of
    // redrawing.
    if (++secondsWaited_ < waitSeconds_)
        Show(waitSeconds_ - secondsWaited_);
    else if (notifyObject)
        notifyObject->SendMessage("TimerComplete", intValPassed_);
}

void Timer::Show(int seconds) {
    if (!timeText) timeText = object().Get<Text>();
    timeText->SetText(TarnwickUtils::GetTimeFromSeconds(std::max(seconds, 0)));
}

}  // namespace dunkora
