#pragma once

#include "platform/ui/Text.h"
#include "presentation/model/ArenaChooser.h"

namespace dunkora {

/// Writes on the sign beside the court.
class GamePlaySign : public Component {
public:
    Ref<Text> signText;

private:
    void Start() override { signText->SetText(ArenaChooser::GetSignText()); }
};

}  // namespace dunkora
