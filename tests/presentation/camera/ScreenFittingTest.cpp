/*
 * Resizes the screen and checks how cameras, canvases and interface elements adapt. The components
 * act during frames, so Resize runs one before a test looks at the result. Expected values come
 * from the proportions of the screen combined with preferences, session flags or the component's
 * own settings.
 */
#include "core/layout/InterfacePositionAdjuster.h"
#include "core/layout/WorldObjectInUI.h"
#include "core/model/SessionVars.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "presentation/camera/BballWorldCanvas.h"
#include "presentation/camera/FixedWidthCamera.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

class ScreenFittingTest : public GameTest {
protected:
    void SetUp() override { LaunchInto(); }

    void Resize(int width, int height) {
        Open().engine().Resize(width, height);
        Frame();
    }
};

TEST_F(ScreenFittingTest, TheCameraKeepsItsWidthAndTellsTheControlsAsTheScreenChanges) {
    Object& eye = Scene::Create("Eye");
    const auto& camera = eye.Add<Camera>();
    auto& fit = eye.Add<FixedWidthCamera>();
    float controls = 0;
    fit.screenWidthForiPhoneX = 800;
    fit.gameControls = [&](float scale) { controls = scale; };
    Frame();
    // The first fitting does not call the callback; the message does, and so do the later resizes.
    EXPECT_EQ(controls, 0);
    eye.SendMessage("AdjustGameControls");
    EXPECT_FLOAT_EQ(controls, 0.3375f);

    struct Case {
        int width, height;
        bool onlyNonWide;
        int zoomOff;
        float size;
    };
    // Two cases keep half the view's width at 3 units: 3 * 900 / 1600 = 1.6875 and 3 * 600 / 800 =
    // 2.25. The 1200 by 600 case keeps 4, giving 4 * 600 / 1200 = 2. The other two expect 5, the
    // size at which the controls have scale 1.
    for (const Case& each :
         {Case{1600, 900, false, 1, 1.6875f}, Case{1200, 600, true, 0, 2}, Case{1400, 700, false, 1, 5},
          Case{900, 600, true, 0, 5}, Case{800, 600, true, 0, 2.25f}}) {
        fit.onlyFixNonWideScreenDevices = each.onlyNonWide;
        Prefs().SetInt("ZOOM_WIDE_DEVICES_OFF", each.zoomOff);
        Resize(each.width, each.height);
        EXPECT_FLOAT_EQ(camera.orthographicSize, each.size) << each.width;
        EXPECT_FLOAT_EQ(controls, each.size / 5) << each.width;
    }
}

TEST_F(ScreenFittingTest, TheWorldCanvasChangesOnlyOnSquarishScreens) {
    // Starting at 2 shows that the factor multiplies the original scale. It must not pile up
    // either: 750 gives 2.24, and 710 then gives 2.14, not 2.24 * 1.07.
    Object& canvas = Scene::Create("WorldCanvas").Scaled(2);
    canvas.Add<BballWorldCanvas>();
    const std::tuple<int, bool, float> cases[]{
        {750, false, 1.12f}, {710, false, 1.07f}, {750, true, 0.93f}, {560, true, 1}};
    for (const auto& [height, twoPlayers, factor] : cases) {
        SessionVars::instance->twoPlayerMode = twoPlayers;
        Resize(1000, height);
        EXPECT_FLOAT_EQ(canvas.LocalScale().x, 2 * factor) << height;
    }
}

TEST_F(ScreenFittingTest, AnAdjusterActsOnItsKindsOfScreenAndAZeroLeavesTheScale) {
    // The member pointer picks which kind of screen the adjuster answers to. The result packs the
    // x position and the x scale into one vector.
    const auto adjusted = [this](bool InterfacePositionAdjuster::*kind, float scaleY) {
        Object& element = Scene::Create("Element");
        auto& adjuster = element.Add<InterfacePositionAdjuster>();
        adjuster.*kind = true;
        adjuster.addX = 10;
        adjuster.scaleX = 2;
        adjuster.scaleY = scaleY;
        Frame();
        return Vec2(element.LocalPosition().x, element.LocalScale().x);
    };
    EXPECT_EQ(adjusted(&InterfacePositionAdjuster::wideScreen, 2), Vec2(10, 2));
    // A zero in scaleY alone also keeps scaleX from being applied, but the shift by addX still
    // happens.
    EXPECT_EQ(adjusted(&InterfacePositionAdjuster::wideScreen, 0), Vec2(10, 1));
    EXPECT_EQ(adjusted(&InterfacePositionAdjuster::superWideScreen, 2), Vec2(0, 1));
}

TEST_F(ScreenFittingTest, AWorldObjectLandsWhereACanvasElementIsSeen) {
    Scene::Create("Eye").Add<Camera>();
    Object& marker = Scene::Create("Marker");
    marker.Add<WorldObjectInUI>().uiParent = Canvas::Create("Canvas").AddChild().Anchored(Anchor::Top);
    Frame();
    // The camera shows 5 units above its centre, so the middle of the canvas's top edge is seen at
    // (0, 5).
    EXPECT_LT(glm::distance(marker.Position(), Vec2(0, 5)), 0.001f);
}

}  // namespace
}  // namespace dunkora
