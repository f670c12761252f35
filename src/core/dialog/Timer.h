#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// A countdown label. Once its time is up it sends "TimerComplete" to its owner every second, until it is armed again
/// or deactivated.
class Timer final : public Component {
public:
    /// Optional.
    Ref<Object> notifyObject;
    /// The text on the timer's own object, unless set.
    Ref<Text> timeText;

    /// `intVal` goes with the message. A timer armed with 0 seconds is idle.
    void SetSecondsToWait(int seconds, int intVal);

private:
    void OnEnable() override;
    void Tick();
    void Show(int seconds);

    int waitSeconds_ = 0;
    int intValPassed_ = 0;
    int secondsWaited_ = 0;
};

}  // namespace dunkora
