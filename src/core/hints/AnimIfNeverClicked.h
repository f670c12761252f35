#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace dunkora {

/// Draws the eye to a button, with a pulse and an exclamation mark, until it has been pressed once.
class AnimIfNeverClicked final : public Component {
public:
    /// The preference that remembers the press.
    std::string playerPrefName;
    /// The marker waits for this many wins.
    int minWins = 0;
    /// Both optional: what pulses, and the mark.
    Ref<Object> anim, exclamationIcon;

    void OnClick();

private:
    void OnEnable() override;
    void ShowMarker(bool shown);
};

}  // namespace dunkora
