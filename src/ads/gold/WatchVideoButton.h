#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Button;
class CountBadge;
class GetGoldBox;
class Text;
class Timer;

/// Pays a little gold for a video, once in a while; `VideoCounters` knows how much and when. Its object is named
/// "WatchVideoButton" and stays active while the button itself comes and goes.
class WatchVideoButton final : public Component {
public:
    Ref<GetGoldBox> getGoldBox;
    Ref<Button> button;
    Ref<Text> amountText;
    /// One of the two is shown: the first while a video is due, and the one with the timer until then.
    Ref<Object> pitch, waitNotice;
    Ref<Timer> timer;
    /// Stands in for the button while a video is due but none is loaded.
    Ref<Object> noVideoNotice;
    Ref<CountBadge> numGoldVidsIcon;

    WatchVideoButton();

    void WatchAd();
    void AdComplete();
    void TimerComplete();

private:
    void OnEnable() override;
    void Setup();
    void Poll();
    void ShowButton();

    bool due_ = false;
};

}  // namespace dunkora
