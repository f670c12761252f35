#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// The settings button that turns the game-winner replays off, for a device on which recording slows the game.
class ToggleRecordingGameWinners final : public Component {
public:
    Ref<Text> text;

    void OnClick();

private:
    void Start() override;
};

}  // namespace dunkora
