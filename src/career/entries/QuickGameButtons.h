#pragma once

#include "platform/scene/Component.h"

// The two kinds of game that start straight from the menu, with no matchup before them.

namespace dunkora {

class PracticePlayButton final : public Component {
public:
    /// Whether it is the women who practise.
    bool female = false;

    void OnClick();
};

class TwoPlayerButton final : public Component {
public:
    void OnClick();

private:
    void Start() override;
};

}  // namespace dunkora
