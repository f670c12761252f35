#pragma once

#include <array>

#include "platform/ui/Text.h"
#include "roster/model/Supplies.h"

namespace dunkora {

class Animator;
class CoachMsgBox;

/// The matchup screen's power-up slots and its start button. The choice lives in the session, and so carries over from
/// match to match. It sends `matchup` "ShowComparison" after every change and "StartMatch" to begin.
class SelectPowerupsScreen final : public Component {
public:
    struct Slot {
        Ref<Drawable> buttonImage;
        Ref<Text> amount;
        Ref<Drawable> amountIcon;
        Ref<Object> checkMark;
        /// Draws the eye to a slot that is not chosen.
        Ref<Animator> animator;
        Ref<Object> getMoreButton;
    };

    Ref<Object> matchup;
    std::array<Slot, Supplies::kNumPowerups> slots;
    /// One for each slot, then one for the start button.
    std::array<Ref<Object>, Supplies::kNumPowerups + 1> hintArrows;
    Color unselectedColor, selectedColor, amountEmptyColor;
    Ref<CoachMsgBox> coachMsgBox;
    Ref<Drawable> startButtonImg;
    bool mustUseAllPowerups = false;
    /// Shown while `mustUseAllPowerups` holds the match up.
    Ref<Object> selectPowerupsMsg;

    void SelectItem(int type);
    /// Leaves for the store, whose back button returns here.
    void GetMore(int type);
    void TryToStartMatch();
    void ShowHelp();

private:
    void Start() override;
    void UpdateItemDisplay();
    void AllowStart();
    void HideHintArrows();
    Routine PulseHintArrows();

    Color startButtonImgOrigColor_;
    bool usingAllPowerups_ = false;
    bool canStartGame_ = false;
    bool showArrowsToEncourage_ = false;
};

}  // namespace dunkora
