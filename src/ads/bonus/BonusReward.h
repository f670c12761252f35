#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class NativeAdHolder;
class Text;

/// The results screen's pop-up with a bonus after some games: one standard bag, or some cash drawn at random. The
/// results screen shows it, calls one of the two `Give` operations, and moves on when its claim button is pressed.
class BonusReward final : public Component {
public:
    Ref<Object> bag, cash;
    Ref<Text> cashAmount;
    Ref<Object> starParticles;
    /// The small native ad that the pop-up was made to carry, and its close button.
    Ref<NativeAdHolder> nativeAdHolder;
    Ref<Object> closeAdButton;

    /// By a draw of 0 to 99; the tutorial's bonus is fixed.
    static int CashFor(int draw, bool inTutorial);

    void GiveBagReward();
    void GiveCashReward();

private:
    void Awake() override;
    /// None is ever loaded, so the native ad's view is removed and the reward shows at once.
    void ShowAd();
    void ShowReward();

    bool rewardIsBag_ = false;
    bool given_ = false;
};

}  // namespace dunkora
