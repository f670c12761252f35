#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Timer;

/// The results screen's offer to pay a game's cash and experience a second time for a video. The split test
/// `DOUBLEREWARD_BUBBLE` decides whether the user may decline at once or only when a countdown has run out, after which
/// the video can no longer be started here.
class DoubleRewardsBox final : public Component {
public:
    Ref<Object> bubble, bubbleWithTimer;
    /// The two ways on without a video; both go to `GameResults::ClaimOnClick`.
    Ref<Object> claimButton, dontDoubleButton;
    Ref<Object> doubleRewardsButton;
    /// Its notify object is the box's own.
    Ref<Timer> timer;

    DoubleRewardsBox();

    void TimerComplete();
    /// The video is over or could not be shown: the box comes back with its claim button alone.
    void OfferClaimOnly();

private:
    void OnEnable() override;
    /// The bubbles are not the box's children.
    void OnDisable() override;
    Routine ShowBubbles(int seconds, int splitTestNum);

    bool claimOnly_ = false;
};

}  // namespace dunkora
