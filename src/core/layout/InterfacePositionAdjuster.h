#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Shifts and rescales its object once, at the start, on the chosen kinds of screen.
class InterfacePositionAdjuster : public Component {
public:
    bool wideScreen = false;
    bool iPhoneX = false;
    bool superWideScreen = false;
    float addX = 0;
    float addY = 0;
    /// A 0 in either leaves the scale alone.
    float scaleX = 0;
    float scaleY = 0;

private:
    void Start() override;
    bool AppliesToScreen() const;
};

}  // namespace dunkora
