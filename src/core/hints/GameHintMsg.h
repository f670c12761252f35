#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// A one-line hint. In a match it pops up with the hint that the match picks; on the pause and loading screens it
/// starts at a random tip, and the user can page through the rest.
class GameHintMsg final : public Component {
public:
    Ref<Text> msg;
    bool isPauseScreen = false;
    bool isLoadScreen = false;

    void NextHint(bool goBack);

    void Fatigued() { Show("YOU WILL MOVE SLOW"); }
    void NeedBallForTimeout() { Show("YOU CAN ONLY CALL"); }
    void NoTimeoutsLeft() { Show("YOU ARE OUT OF"); }
    void Dehydrated() { Show("YOUR ENERGY WILL NOT"); }
    void Threes() { Show("SCORE 3S BY SHOOTING"); }
    void HoldDownShootLonger() { Show("YOU NEED TO HOLD DOWN SHOOT LONGER"); }
    void EnergyRecovery() { Show("RECHARGE YOUR ENERGY BY"); }
    void PumpFake() { Show("PUMP FAKE BY QUICKLY"); }
    void Stealing() { Show("YOU CAN STEAL THE"); }
    void Stealing2() { Show("STEAL THE BALL WHEN IT IS BLINKING"); }
    void DoubleDribble() { Show("YOU CANT MOVE BECAUSE"); }
    /// One of three wordings.
    void DontSwipe();

private:
    void OnEnable() override;
    Routine Pop();
    void Show(std::string_view term);

    int currentHintNum_ = 0;
};

}  // namespace dunkora
