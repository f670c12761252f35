#pragma once

#include <string>

#include "platform/ui/Text.h"

namespace dunkora {

/// Sets a player's ability against what a tournament asks for.
class AbilityReqBox final : public Component {
public:
    Ref<Text> currentText, reqText;

    void SetText(int current, int required) {
        currentText->SetText(std::to_string(current));
        reqText->SetText(std::to_string(required));
    }
};

}  // namespace dunkora
