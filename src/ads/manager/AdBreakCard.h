#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class BuiltInAds;
class ProgressBar;
class Text;

/// What the built-in provider's ad looks like: a tip from the coach, and a countdown.
class AdBreakCard final : public Component {
public:
    explicit AdBreakCard(BuiltInAds& provider) : provider_(provider) {}

    /// Shown for the length of a break; not this component's own object.
    Ref<Object> card;
    Ref<Text> tip;
    Ref<Text> countdownCaption, countdown;
    Ref<ProgressBar> progress;
    /// Shown only for a video.
    Ref<Object> rewardWarning;

    void CloseOnClick();

private:
    void LateUpdate() override;
    void Dress(bool rewarded);

    BuiltInAds& provider_;
};

}  // namespace dunkora
