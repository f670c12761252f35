/*
 * Derives the camera's zoom from the wanted width and the screen's shape, and keeps its ratio to
 * the scene's zoom for the controls.
 */
#include "presentation/camera/FixedWidthCamera.h"

#include "core/model/TwUtils.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Object.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

constexpr auto kZoomOffKey = "ZOOM_WIDE_DEVICES_OFF";

// The size is half the visible height, so 200 both halves and converts hundredths. A width of 600
// on a 1920 by 1080 screen gives 1.6875.
float SizeShowing(float widthInHundredths) {
    return widthInHundredths * Screen::Height() / Screen::Width() / 200;
}

}  // namespace

FixedWidthCamera::FixedWidthCamera() {
    Listen("AdjustGameControls", [this] { AdjustGameControls(); });
}

void FixedWidthCamera::AdjustGameControls() {
    controlsAdjusted_ = true;
    if (gameControls) gameControls(controlsScale_);
}

void FixedWidthCamera::Awake() {
    // Must be read before Fit, which overwrites it on the camera.
    sceneSize_ = object().Get<Camera>()->orthographicSize;
    Fit();
}

void FixedWidthCamera::OnScreenResized() {
    Fit();
    if (controlsAdjusted_) AdjustGameControls();
}

void FixedWidthCamera::Fit() {
    const float size = FittedSize();
    controlsScale_ = size / sceneSize_;
    object().Get<Camera>()->orthographicSize = size;
}

// Super-wide screens are decided first, so onlyFixNonWideScreenDevices has no say there.
float FixedWidthCamera::FittedSize() const {
    if (TwUtils::IsSuperWideScreenDevice())
        return Use<Preferences>().GetInt(kZoomOffKey) != 0 ? sceneSize_ : SizeShowing(screenWidthForiPhoneX);
    return onlyFixNonWideScreenDevices && TwUtils::IsWideScreenDevice() ? sceneSize_ : SizeShowing(screenWidth);
}

}  // namespace dunkora
