/*
 * Rescales its object from the screen's height over width. At 0.75 the scale is 1.12, at 0.71 it
 * is 1.07, and below 0.7 it is 1, even for two players.
 */
#include "presentation/camera/BballWorldCanvas.h"

#include "core/model/SessionVars.h"
#include "platform/render/Screen.h"

namespace dunkora {
namespace {

// Height over width.
constexpr float kSquarishRatio = 0.7f;
constexpr float kTabletRatio = 0.73f;

constexpr float kSquarishScale = 1.07f;
constexpr float kTabletScale = 1.12f;
constexpr float kTwoPlayerScale = 0.93f;

float ScaleForScreen() {
    const float ratio = Screen::Height() / Screen::Width();
    if (ratio < kSquarishRatio) return 1;
    if (SessionVars::instance && SessionVars::instance->twoPlayerMode) return kTwoPlayerScale;
    return ratio >= kTabletRatio ? kTabletScale : kSquarishScale;
}

}  // namespace

void BballWorldCanvas::Awake() {
    // Kept so that each resize starts from the scene's scale and factors do not pile up.
    sceneScale_ = object().LocalScale();
    OnScreenResized();
}

void BballWorldCanvas::OnScreenResized() {
    object().SetLocalScale(sceneScale_ * ScaleForScreen());
}

}  // namespace dunkora
