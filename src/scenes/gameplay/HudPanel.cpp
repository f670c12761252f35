/*
 * Lays out the controls along the top of the match screen and hands references to them to the
 * controller, the roster and the computer player, which drive them from then on. BuildHud is the
 * way in and picks the parts by seating. The controller's gameRoster, enemyPlayerController and
 * computerAI must be set beforehand, since they are dereferenced without a check. It must also run
 * before BuildPauseDialog, which dereferences the pauseButton that is set here.
 */
#include "core/dev/ArenaTools.h"
#include "match/breaks/PauseButton.h"
#include "match/breaks/TimeoutButton.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "match/hud/AutomaticWinButton.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/PlayerController.h"
#include "scenes/gameplay/MatchPanels.h"

namespace dunkora::gameplay {
namespace {

// The order counts: the controller's powerupIcons list is filled in this order, so moving a name
// here moves its slot there too.
constexpr std::array kPowerupIcons{"grip", "chalk", "protein"};
constexpr float kButtonHeight = 72;
// Shared by the timeout button and the gauge below it, so that their edges line up.
constexpr float kTimeoutWidth = 210;

// The PauseButton component sits on the HUD object, and the visible button merely calls it. The
// pause dialog's buttons call the same component.
void BuildPauseButton(Object& hud, GameController& game, Seating seating) {
    auto& pause = hud.Add<PauseButton>();
    pause.gameController = game;
    game.pauseButton = pause;

    auto button = kit::IconButton(hud, "pause", Bind(pause, &PauseButton::OnClick), kit::kBlue, kButtonHeight)
                      .Named("PauseButton");
    // Face to face, the button goes to the middle of the top edge, on the seam between the two
    // halves. Otherwise it takes the left corner.
    if (seating == Seating::FaceToFace)
        button.Anchored(Anchor::Top, {0, -kit::kGapSmall});
    else
        button.Anchored(Anchor::TopLeft, {kit::kGap, -kit::kGap});
}

void BuildPowerupIcons(Object& parent, GameController& game) {
    // The left offset includes kButtonHeight because the pause button is a square of that side, so
    // the row moves along if the button grows.
    auto row = kit::Row(parent, 4).WithHeight(52).Anchored(Anchor::TopLeft, {kButtonHeight + kit::kMargin, -26});
    for (const char* icon : kPowerupIcons) {
        auto slot = kit::Well(row, "Powerup").Sized({52, 52});
        kit::Icon(slot, icon, 44);
        // The whole well is handed over, not just the picture in it.
        game.powerupIcons.emplace_back(slot.object());
    }
}

void BuildTimeoutButton(Object& parent, GameController& game) {
    auto button = kit::Secondary(parent, Term{"TIMEOUT"}, Bind(game, &GameController::TakeTimeout))
                      .WithIcon("whistle")
                      .Named("TimeoutButton")
                      .Sized({kTimeoutWidth, kButtonHeight})
                      .Anchored(Anchor::TopRight, {-kit::kGap, -kit::kGap});
    auto& timeout = button.Add<TimeoutButton>();
    timeout.image = button.plate;
    timeout.hasBallColor = kit::kBlue;
    timeout.noBallColor = Color::Hex(0x66708f);
    timeout.dehydratedColor = kit::kRed;
    // Controller and roster share this one component, so both have to be given the new one if the
    // button is ever rebuilt.
    game.timeoutButton = game.gameRoster->timeoutButton = timeout;

    // Hangs 72 + 28 = 100 below the top edge, under the timeout button. Anchoring moves the
    // gauge's root, while the roster receives its part, the fill.
    game.gameRoster->hydrationBarFill =
        HydrationGauge(parent, {kTimeoutWidth, 26}).Anchored(Anchor::TopRight, {-kit::kGap, -kButtonHeight - 28});
}

/// An unmarked spot on the scoreboard unlocks the developers' figures.
void BuildDebugText(Object& hud, GameController& game) {
    Object& spot = hud.AddChild("DebugButton").Sized({70, 70}).Anchored(Anchor::Top, {0, -kit::kGap});
    spot.tag = "DevTool";
    spot.Add<Button>(Bind(game, &GameController::DebugButtonPressed));
    game.debugText = kit::Label(hud, "", kit::kStrong)
                         .WithTextSize(17)
                         .Sized({360, 320})
                         .Aligned(Anchor::TopLeft)
                         .Anchored(Anchor::TopLeft, {kit::kGap, -90})
                         .Hidden();
    // A child of the debug text, so it is hidden and shown along with it. This runs for every
    // seating, so a computerAI is needed even when two people play.
    game.enemyPlayerController->computerAI->inputDebug =
        kit::Label(game.debugText->object(), "", kit::kStrong).WithTextSize(17).Anchored(Anchor::BottomLeft);
}

/// Switched on by developers' preferences: an unmarked spot between the controls that wins the match, and a pair of
/// buttons that step through the tournaments.
void BuildDevTools(Object& hud, GameController& game) {
    constexpr Vec2 kWinSpot{200, 90};
    Object& spot = hud.AddChild("AutomaticWinButton").Sized(kWinSpot).Anchored(Anchor::Bottom, {0, kit::kGap});
    spot.tag = "DevTool";
    auto& win = spot.Add<AutomaticWinButton>();
    win.gameController = game;
    spot.Add<Button>(Bind(win, &AutomaticWinButton::OnClick));

    // One NextArenaButton on the row serves both arrows: the left one passes true to OnClick, the
    // right one false.
    auto stepper = kit::Row(hud, kit::kGapSmall).Named("TournamentStepper").Anchored(Anchor::Left, {kit::kGap, 0});
    stepper.object().tag = "DevTool";
    auto& next = stepper.Add<NextArenaButton>();
    next.changeActualTournament = true;
    kit::IconButton(stepper, "arrow_left", Bind(next, &NextArenaButton::OnClick, true), kit::kSlate, 56)
        .Named("PrevTournamentButton");
    // Added between the two arrows because the row places its children in the order they are made.
    next.text = kit::Label(stepper, "", kit::kStrong).WithTextSize(20);
    kit::IconButton(stepper, "arrow_right", Bind(next, &NextArenaButton::OnClick, false), kit::kSlate, 56)
        .Named("NextTournamentButton");
}

}  // namespace

// The team controls are built for every seating and listed as single-player objects, which leaves
// showing them to the controller. The pause button is a child of the HUD itself, so it does not
// disappear with that group.
void BuildHud(Object& canvas, GameController& game, Seating seating) {
    Object& hud = kit::Group(canvas, "Hud");
    BuildDebugText(hud, game);

    Object& team = kit::Group(hud, "TeamControls");
    BuildPowerupIcons(team, game);
    BuildTimeoutButton(team, game);
    game.singlePlayerOnlyObjects.emplace_back(team);

    // Both ends lie on the vertical centre line, so the span has no width of its own. The side
    // insets of -4 widen it to a line of 8.
    Object& seam = hud.AddChild("Seam").Spanning(Anchor::Bottom, Anchor::Top, Insets::Sides(-4, 0));
    // The controller handles this object as one for two players in general, so the box itself is
    // made invisible when they sit side by side. Activating the object then still draws no line.
    seam.Add<Box>(kit::kInk).SetVisible(seating == Seating::FaceToFace);
    game.twoPlayerOnlyObjects.emplace_back(seam);
    BuildPauseButton(hud, game, seating);
    if (seating == Seating::Alone) BuildDevTools(hud, game);
}

}  // namespace dunkora::gameplay
