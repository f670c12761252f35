#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// An overlay that blocks a button until the career has passed its gates. It tests them each time it is activated, and
/// deactivates itself when all are open.
class LockedButton final : public Component {
public:
    static constexpr int kNoTournament = -1;

    Ref<Object> msg;
    Ref<Text> msgText;
    /// Must have been won.
    int minTournament = kNoTournament;
    int minWins = 0;
    /// The level of that much experience must have been reached.
    int minXP = 0;
    bool mustHaveFemaleStarterSigned = false;

    void ShowMessage();
    void OnModifyMsgTextLocalization(std::string& text) const;

private:
    void OnEnable() override;
    /// Also sets the message that names the first closed gate.
    bool TestGates();

    RoutineHandle hiding_;
};

}  // namespace dunkora
