#pragma once

#include "platform/ui/Text.h"

namespace dunkora {

/// Celebrates a new experience level: the old number, the new one, then the rewards, which are already paid.
class LevelUpScreen final : public Component {
public:
    Ref<Text> prevLevel, newLevel;
    Ref<Object> rewards;
    /// One of the three is shown: gold alone, zindles, or gold and cash.
    Ref<Object> oneItemPanel, oneItemZindlePanel, twoItemPanel;
    Ref<Text> goldAmount, zindlesAmount, goldAmount2, cashAmount;
    Ref<Object> continueButton;

    void ContinueOnClick();

private:
    void Start() override;
    void FillRewards();
    Routine Celebrate();
};

}  // namespace dunkora
