#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace dunkora {

/// Zooms the camera on its object so that a fixed width of the world fills the screen, whatever the screen's shape.
/// It answers the message "AdjustGameControls".
class FixedWidthCamera : public Component {
public:
    FixedWidthCamera();

    /// The visible width, in hundredths of a world unit.
    float screenWidth = 600;
    /// The same on a super-wide screen.
    float screenWidthForiPhoneX = 600;
    bool onlyFixNonWideScreenDevices = false;
    /// Scales the on-screen controls, relative to their size in the scene. May be empty. Once they have been adjusted
    /// it is called again whenever the window changes shape.
    std::function<void(float scale)> gameControls;

    void AdjustGameControls();
    /// The fitted zoom over the one the scene set.
    float ControlsScale() const { return controlsScale_; }

private:
    void Awake() override;
    void OnEnable() override { Fit(); }
    void OnScreenResized() override;
    /// Before the things that place themselves by the camera.
    int UpdateOrder() const override { return -500; }
    void Fit();
    float FittedSize() const;

    float sceneSize_ = 1;
    float controlsScale_ = 1;
    bool controlsAdjusted_ = false;
};

}  // namespace dunkora
