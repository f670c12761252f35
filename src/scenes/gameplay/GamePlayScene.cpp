/*
 * Builds the whole match scene, from the GameController down to the cameras. The controller is the
 * meeting point: each builder reads from it what earlier ones left there and adds its own parts,
 * so the order of calls is part of the design. The seating, chosen once, shapes the panels and the
 * cameras alike. A separate camera, kept off the screen, records replays with a caption that the
 * players' cameras don't draw.
 */
#include "scenes/gameplay/GamePlayScene.h"

#include "core/audio/GameNoise.h"
#include "core/hud/Fps.h"
#include "core/model/SessionVars.h"
#include "match/commentary/VoiceOvers.h"
#include "match/controls/GameControls.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"
#include "platform/services/GifRecorder.h"
#include "presentation/camera/FixedWidthCamera.h"
#include "presentation/replay/BasketballReplayRecorder.h"
#include "scenes/gameplay/CourtBuilder.h"
#include "scenes/gameplay/MatchPanels.h"
#include "scenes/shared/Sounds.h"

namespace dunkora {
namespace {

/// Low enough for the controls to stand below the players' feet.
constexpr Vec2 kViewCentre{0, 0.7f};
/// In hundredths of a unit. A super-wide screen sees more of the arena, so that it loses no height.
constexpr float kViewWidth = court::kCameraWidth * 100;
// In hundredths of a unit as well, so 28 units across.
constexpr float kSuperWideViewWidth = 2800;

// Two players on a touch screen sit face to face; without one they share a keyboard side by side.
// `SessionVars::instance` must exist by now.
Seating CurrentSeating() {
    if (!SessionVars::instance->twoPlayerMode) return Seating::Alone;
    return Use<Device>().HasTouchScreen() ? Seating::FaceToFace : Seating::SideBySide;
}

// The viewport is given in fractions of the screen: {0, 0} to {0.5, 1} is the left half.
Camera& BuildCamera(std::string name, const Bounds& viewport) {
    auto& camera = Scene::Create(std::move(name)).At(kViewCentre).Add<Camera>();
    camera.orthographicSize = MatchView::kHalfHeight;
    camera.viewport = viewport;
    camera.background = kit::kInk;
    return camera;
}

// Used for the full-screen and record cameras, so that both frame the court alike. The half-screen
// cameras go without it.
void FitWidth(Camera& camera) {
    auto& fit = camera.object().Add<FixedWidthCamera>();
    fit.screenWidth = kViewWidth;
    fit.screenWidthForiPhoneX = kSuperWideViewWidth;
}

/// Only the record camera sees it.
const Layer kReplayCaption{"ReplayCaption"};

/// Along the foot of the replay: who won, and in which round. The view keeps it at its lower edge, which stands
/// higher on a wider screen.
Object& BuildReplayCaption(GameController& game) {
    constexpr Vec2 kBandSize{620, 104};
    constexpr float kRoomBelow = 11;
    Object& caption = gameplay::WorldPanel("ReplayCaption", {}, SortingLayer::Overlay);
    caption.layer = kReplayCaption;
    // The band's centre is at 104 / 2 + 11 = 63, which leaves the room of 11 below it.
    auto band =
        kit::Card(caption, "Band", kit::kNavy.WithAlpha(0.92f)).Sized(kBandSize).At({0, kBandSize.y / 2 + kRoomBelow});
    auto lines = kit::Column(band, 0).Stretched(Insets::Sides(kit::kGap, 6));
    // Both lines start empty, and the controller keeps hold of them to fill them in.
    game.replayTopText = kit::Label(lines, "", kit::kHeading).WithTextSize(40).Coloured(kit::kGold).WithWidth(580);
    game.tournamentName = kit::Label(lines, "", kit::kStrong).WithTextSize(24);
    // Lets the controller rewrite the translated text. The callback holds `game` by reference, so
    // the controller must outlive the label.
    game.tournamentName->SetModifier(
        [&game](std::string& translation) { game.OnModifyTouramentNameLocalization(translation); });
    caption.SetActive(false);
    // The caption and the record camera start inactive and are listed together in `replayObjects`,
    // so the controller can reach them as a group.
    game.replayObjects.push_back(caption);
    return caption;
}

/// It sees what the main camera sees, less the interface, and waits for the plays that may win the game.
void BuildRecordCamera(GameController& game) {
    Camera& camera = BuildCamera("RecordCamera", {{0, 0}, {1, 1}});
    camera.drawsToScreen = false;
    FitWidth(camera);
    Object& object = camera.object();
    game.gifRecorder = object.Add<GifRecorder>();
    object.Add<BasketballReplayRecorder>();
    // Switched off only after its components are added.
    object.SetActive(false);
    game.replayObjects.push_back(object);
}

void BuildCameras(GameController& game, Seating seating, Object& scoreboardHook) {
    auto& view = game.object().Add<MatchView>();
    view.seating = seating;
    view.scoreboardHook = scoreboardHook;
    // The full and half cameras are all built whatever the seating, and MatchView gets them
    // together with the seating.
    view.fullCamera = BuildCamera("Main Camera", {{0, 0}, {1, 1}});
    view.halfCameras = {BuildCamera("CameraPlayer1", {{0, 0}, {0.5f, 1}}),
                        BuildCamera("CameraPlayer2", {{0.5f, 0}, {1, 1}})};
    game.cameraSinglePlayer = view.fullCamera->object();
    game.cameraPlayer1 = view.halfCameras[0]->object();
    game.cameraPlayer2 = view.halfCameras[1]->object();

    FitWidth(*view.fullCamera);
    // Copies `game.gameControls` as it is now, so BuildControls must have run. The callback passes
    // the camera's scale on to the controls.
    game.cameraSinglePlayer->Get<FixedWidthCamera>()->gameControls = [controls = game.gameControls](float scale) {
        controls->SetScales(scale);
    };
    BuildRecordCamera(game);
    view.footHook = BuildReplayCaption(game);
    // The record camera is left out of this loop on purpose: it alone goes on drawing the
    // caption's layer.
    for (Camera* seen : {view.fullCamera.Get(), view.halfCameras[0].Get(), view.halfCameras[1].Get()})
        seen->hiddenLayers.Set(kReplayCaption, true);
}

}  // namespace

void BuildGamePlayScene() {
    Object& root = Scene::Create("GameController");
    auto& game = root.Add<GameController>();
    game.fps = root.Add<Fps>();
    // The roster has to exist before BuildCourt, which gives it a warning icon and hands it to the
    // sprint bars.
    game.gameRoster = root.Add<GameRoster>();
    game.gameRoster->gameController = game;
    game.gameNoise = BuildGameNoise();
    game.voiceOvers = BuildCommentator();
    BuildVibrations();
    BuildCourt(game);

    // Worked out once and passed along, so that the panels, controls and cameras can't disagree
    // about it.
    const Seating seating = CurrentSeating();
    Object& scoreboardHook = gameplay::BuildScoreboard(game, seating);
    Object& canvas = kit::ScreenCanvas();
    gameplay::BuildControls(canvas, game, seating);
    gameplay::BuildHud(canvas, game, seating);
    gameplay::BuildMessages(canvas, game, seating);
    gameplay::BuildTutorialOverlay(canvas, game);
    gameplay::BuildTimeoutScreen(canvas, game);
    gameplay::BuildHalfTimePanel(canvas, game);
    gameplay::BuildPauseDialog(canvas, game);
    // Comes last because it needs the controls and the scoreboard's hook.
    BuildCameras(game, seating, scoreboardHook);
}

}  // namespace dunkora
