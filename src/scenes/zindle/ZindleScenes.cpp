/*
 * Assembles the arcade scene and its start-up screen on the same kind of stage: a camera, and a
 * root scaled down by kWorldUnit so that canvas units can be used in the world. In the arcade
 * scene the game controller is created first, because the board, console and dialogs store their
 * parts in it. The camera follows the canvas height, which keeps the board in the world lined up
 * with the console on the canvas.
 */
#include "scenes/zindle/ZindleScenes.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "presentation/effects/Confetti.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/PersistentObjects.h"
#include "scenes/shared/Sounds.h"
#include "scenes/zindle/Cabinet.h"
#include "zindle/board/CabinetEffects.h"
#include "zindle/board/ZindleGameController.h"
#include "zindle/standalone/LoadAppZindle.h"

namespace dunkora {
namespace {

/// The paintwork covers every screen from 5:4 to 21:9 at its own size.
constexpr Vec2 kPaintworkSize{1760, 1040};
constexpr Color kBeyondPaintwork = Color::Hex(0x5a1fb8);
constexpr int kConfettiCanvasOrder = 1;
constexpr int kConfettiPieces = 240;

/// Keeps the camera on its object showing exactly what the canvas covers.
class CanvasSizedView final : public Component {
    void OnEnable() override { OnScreenResized(); }
    void OnScreenResized() override {
        // The orthographic size is half the visible height in world units: a canvas 720 high gives
        // 720 / 2 / 50 = 7.2. The Camera has to be on the object before this runs.
        object().Get<Camera>()->orthographicSize = Canvas::Size().y / 2 / cabinet::kWorldUnit;
    }
};

/// The painted face of the cabinet, behind the canvas.
Object& BuildStage() {
    Object& camera = Scene::Create("Camera");
    camera.Add<Camera>().background = kBeyondPaintwork;
    camera.Add<CanvasSizedView>();

    Object& stage = Scene::Create("Cabinet").Scaled(1 / cabinet::kWorldUnit);
    kit::Picture(stage, "zindle/paintwork", kPaintworkSize);
    return stage;
}

// Paints a band from `from` to `to` units outside the object. For 1 to 24, the box grows by 24,
// its border is 23 wide, and a radius of 14 + 24 = 38 keeps the corners concentric.
void AddRim(Object& object, float from, float to, Color color) {
    constexpr float kInnerRadius = 14;
    auto& rim = object.AddChild("Rim").Stretched(Insets::All(-to)).Add<Box>(kClear, kInnerRadius + to);
    rim.borderWidth = to - from;
    rim.borderColor = color;
    // The box also covers what it frames, and would otherwise take the clicks meant for that.
    rim.blocksPointer = false;
}

}  // namespace

void cabinet::BuildLitFrame(Object& object, float width, float bulbSpacing) {
    // Later rims cover earlier ones. At width 24 that leaves ink along both edges, orange from 1
    // to 4, gold from 4 to 21.5 and a pale line out to 24. The lights run at 13, near the middle
    // of the gold.
    AddRim(object, -3, width + 4, kit::kInk);
    AddRim(object, 1, width, Color::Hex(0xe8860f));
    AddRim(object, 4, width, Color::Hex(0xffec94));
    AddRim(object, 4, width - 2.5f, kit::kGold);
    object.AddChild("Lights").Stretched(Insets::All(-width / 2 - 1)).Add<ChaserLights>(width * 0.22f, bulbSpacing);
}

void BuildZindleScene() {
    BuildVibrations();
    auto& game = Scene::Create("ZindleGameController").Add<ZindleGameController>();
    cabinet::BuildBoard(BuildStage(), game);

    Object& canvas = kit::ScreenCanvas();
    cabinet::BuildConsole(canvas, game);
    cabinet::BuildDialogs(canvas, game);

    Object& confetti = kit::Group(Canvas::Create("ConfettiCanvas", kConfettiCanvasOrder), "LargePrizeEffect");
    // Switched off before Confetti is added, so the effect waits until the object is activated.
    confetti.SetActive(false);
    confetti.Add<Confetti>(kConfettiPieces);
    game.largePrizeEffect = confetti;
}

void BuildZindleStartupScene() {
    BuildPersistentObjects();
    BuildStage();

    Object& canvas = kit::ScreenCanvas();
    kit::Icon(canvas, "zindle", 220).At({0, 130});
    kit::Label(canvas, Term{"ZINDLE"}, kit::kTitle).WithTextSize(150).Coloured(kit::kGold).At({0, -70});
    canvas.Add<LoadAppZindle>().hintMsg = kit::Label(canvas, Term{"ZINDLE AIM HINT"}, kit::kStrong).At({0, -220});
}

}  // namespace dunkora
