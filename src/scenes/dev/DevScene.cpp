/*
 * Lays out the developers' screen as a scrolling list of sections, each a heading over a grid of
 * tools. A section's builder adds its tool components to the grid, to a button or to another
 * object in the section and hands them the labels or fields they use; clicks then call their
 * methods or switch their objects on and off. The two resets through DeleteAllPrefs and the switch
 * of accounts pass through a yes-or-no dialog first. BuildDevScene creates the scene before
 * anything else, then the backdrop, the bar at the top and the sections in their order on screen.
 */
#include "scenes/dev/DevScene.h"

#include "career/bracket/TournamentWaitBox.h"
#include "career/model/Tournaments.h"
#include "core/dev/ArenaTools.h"
#include "core/dev/InfoTools.h"
#include "core/dev/StateTools.h"
#include "core/model/PrefKeys.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"
#include "scenes/arena/ArenaBuilder.h"
#include "scenes/kit/Kit.h"

namespace dunkora {
namespace {

constexpr Vec2 kToolSize{300, 60};
constexpr float kToolText = 20;
constexpr int kToolsPerRow = 3;
// Three tools, the two gaps between them and a margin on either side. The 3 repeats kToolsPerRow,
// so the two have to change together, or the panel and the install details no longer match the
// width of the grids.
constexpr float kSectionWidth = 3 * kToolSize.x + 2 * kit::kGap + 2 * kit::kMargin;
/// Hugs the sections, so that a wide screen shows no empty panel beside them.
constexpr float kPanelWidth = kSectionWidth + 2 * (kit::kGap + kit::kGapSmall);
constexpr float kVeil = 0.8f;
constexpr int kTestedSkin = 12;
/// In front of every other canvas.
constexpr int kDebugCanvasOrder = 1000;

// The developers' preferences that the toggles step.
constexpr const char* kToggledPrefs[] = {"AUTO_WIN_ENABLED", "NEXT_ARENA_BUTTON_ENABLED", prefs::kDevMode,
                                         prefs::kAdsOff, "RAN_TOURNAMENT"};
constexpr const char* kResetPrefs[] = {"TEAM_NAME", prefs::kStartedScrim};

/// A card with a heading and a grid of tools, three abreast; it grows with them.
Object& Section(Object& list, const char* heading) {
    // The column carries the background, the margin and the heading, but the caller gets the grid
    // inside it, so that tools added to the result line up below the heading.
    auto column = kit::Column(list, kit::kGap).Named(heading).Padded(Insets::All(kit::kMargin)).Aligned(Anchor::Left);
    column.Add<Box>(kit::kInk.WithAlpha(0.62f), 16);
    kit::Label(column, std::string(heading), kit::kStrong).Coloured(kit::kGold);
    return kit::Grid(column, kToolsPerRow, kit::kGap);
}

// The action may be left empty, for a tool whose click needs the button itself or something made
// after it. Such callers set onClick later.
kit::ButtonWidget Tool(Object& grid, const std::string& name, const std::string& words, kit::Action action = {},
                       Color color = kit::kBlue) {
    auto button = kit::TextButton(grid, words, color, std::move(action)).Named(name).Sized(kToolSize);
    button.label.size = kToolText;
    button.object().tag = "DevTool";
    return button;
}

/// Asks before `action` deletes what the player has.
kit::Action Confirmed(Object& canvas, const std::string& name, const std::string& question, kit::Action action) {
    // The dialog is built once, here, and the result is just the action that opens it, so repeated
    // presses of the tool reuse the same dialog.
    auto dialog = kit::Dialog(canvas, name, std::string(question), {720, 340});
    kit::Paragraph(dialog.body, std::string("This deletes the saved game on this device. It cannot be undone."), 560);
    auto row = kit::ButtonRow(dialog);
    kit::Secondary(row, Term{"NO"}, kit::Close(dialog)).Named("NoButton");
    // The click comes long after this function has returned, so the lambda holds a Ref to the
    // dialog and its own copy of the action, not references to locals. The action runs first, then
    // the dialog is switched off.
    kit::Primary(row, Term{"YES"}, [dialog = Ref<Object>(dialog), action] {
        action();
        dialog->SetActive(false);
    }).Named("YesButton");
    return kit::Open(dialog);
}

void BuildStateTools(Object& canvas, Object& list) {
    Object& grid = Section(list, "STATE");
    // One component on the grid serves the reset, delete and version buttons below; the method and
    // flag bound to each button decide what its press does.
    auto& reset = grid.Add<ResetButton>();
    // Built with an empty click, as its label goes to the reset component before the confirmed
    // action is attached. The true bound here and the false of "WipeAllButton" are the only
    // difference between their two calls of DeleteAllPrefs.
    auto all = Tool(grid, "ResetAllButton", "RESET ALL", {}, kit::kRed);
    reset.buttonText = all.label;
    all->onClick =
        Confirmed(canvas, "ResetAllDialog", "RESET EVERYTHING?", Bind(reset, &ResetButton::DeleteAllPrefs, true));
    Tool(grid, "WipeAllButton", "RESET, NO SUPPLIES",
         Confirmed(canvas, "WipeAllDialog", "DELETE EVERYTHING?", Bind(reset, &ResetButton::DeleteAllPrefs, false)),
         kit::kRed);
    Tool(grid, "DeleteSuppliesButton", "DELETE SUPPLIES", Bind(reset, &ResetButton::DeleteSupplies));
    Tool(grid, "DeleteCustomItemsButton", "DELETE CUSTOM ITEMS", Bind(reset, &ResetButton::DeleteCustomItems));
    Tool(grid, "ResetLbVersionButton", "LB VERSION = 0", Bind(reset, &ResetButton::ResetLbVersion));
    Tool(grid, "IncrementLbVersionButton", "LB VERSION + 1", Bind(reset, &ResetButton::IncrementLbVersion));
    Tool(grid, "ResetEntriesButton", "ENTRIES REMAINING = 2",
         Bind(reset, &ResetButton::ResetLeaderboardEntriesRemaining));
    // The component sits on the button it serves, so the button has to exist before its click can
    // be bound.
    auto wins = Tool(grid, "IncrementWinsButton", "WINS + 1");
    wins->onClick = Bind(wins.Add<DevButtonIncrementWins>(), &DevButtonIncrementWins::OnClick);
}

void BuildPreferenceTools(Object& list) {
    Object& grid = Section(list, "PREFERENCES");
    // Each key gets its own button and its own toggle component, so a press touches one
    // preference. "AUTO_WIN_ENABLED", for example, gives the object "Toggle_AUTO_WIN_ENABLED". The
    // label is built empty and handed to the toggle.
    for (const char* key : kToggledPrefs) {
        auto button = Tool(grid, std::string("Toggle_") + key, "");
        auto& toggle = button.Add<PlayerPrefToggle>();
        toggle.pref = key;
        toggle.text = button.label;
        button->onClick = Bind(toggle, &PlayerPrefToggle::OnClick);
    }
    // These keys are cleared, not stepped, so the label is fixed: "TEAM_NAME" gives "CLEAR
    // TEAM_NAME".
    for (const char* key : kResetPrefs) {
        auto button = Tool(grid, std::string("Reset_") + key, std::string("CLEAR ") + key);
        auto& reset = button.Add<ResetPlayerPref>();
        reset.playerPref = key;
        button->onClick = Bind(reset, &ResetPlayerPref::OnClick);
    }
}

void BuildArenaTools(Object& list) {
    Object& grid = Section(list, "ARENAS");
    // The stepper fills one cell of the grid. Its children are made as arrow, label, arrow, and
    // that order places them from left to right.
    auto stepper = kit::Row(grid, kit::kGapSmall).Named("ArenaStepper").Sized(kToolSize);
    auto& arena = stepper.Add<NextArenaButton>();
    // Both arrows call the same method; the flag is true for the left one and false for the right.
    kit::IconButton(stepper, "arrow_left", Bind(arena, &NextArenaButton::OnClick, true), kit::kBlue, kToolSize.y)
        .Named("PrevArenaButton");
    // The width that the arrows leave: each is 60 wide with a small gap beside it, so the label
    // gets 300 - 2 * (60 + kGapSmall).
    arena.text = kit::Label(stepper, "", kit::kStrong).WithWidth(kToolSize.x - 2 * (kToolSize.y + kit::kGapSmall));
    kit::IconButton(stepper, "arrow_right", Bind(arena, &NextArenaButton::OnClick, false), kit::kBlue, kToolSize.y)
        .Named("NextArenaButton");

    Object& once = grid.AddChild("TestSkin");
    once.Add<TestSkin>().SkinToTest = kTestedSkin;
    once.SetActive(false);
    // The 12 in the label is written out, so it has to change together with kTestedSkin.
    Tool(grid, "TestSkinButton", "SHOW SKIN 12", [target = Ref<Object>(once)] {
        // Off and then on, because SetActive(true) alone changes nothing on an object that is
        // already active, and a second press would have no effect.
        target->SetActive(false);
        target->SetActive(true);
    });
    Object& loop = grid.AddChild("RandomSkins");
    loop.Add<TestSkin>().UseRandomLoop = true;
    loop.SetActive(false);
    // Flips the object's own flag: it starts off, so the first press turns the loop on and the
    // second turns it off.
    Tool(grid, "RandomSkinsButton", "RANDOM SKINS ON/OFF",
         [target = Ref<Object>(loop)] { target->SetActive(!target->IsActiveSelf()); });
}

/// A wait like a tournament's, of 90 s from the press of its button, to watch one run out without waiting an hour.
void BuildTourTools(Object& list) {
    Object& grid = Section(list, "TOUR");
    auto restart = Tool(grid, "WaitTestButton", "RESTART 90 S WAIT");
    auto box = kit::Well(grid, "WaitTestBox").Sized(kToolSize).Hidden();
    auto& wait = box.Add<TournamentWaitBox>();
    wait.isDevTest = true;
    wait.timeText = kit::Label(box, "", kit::kStrong).Stretched();
    // Set last, because the wait it refers to is made after the button, which comes first in the
    // grid. The box is shown before the timestamp is reset, and a press during a running wait
    // resets it again.
    restart->onClick = [wait = Ref<TournamentWaitBox>(wait)] {
        wait->object().SetActive(true);
        wait->ResetDevTestTimestamp();
    };
}

void BuildAdTools(Object& list) {
    Object& grid = Section(list, "ADS");
    // Shared by the five buttons of this section. Requesting an ad and showing it are separate
    // presses, so either step can be tried alone.
    auto& ads = grid.Add<TestAdsButton>();
    Tool(grid, "ShowSuiteButton", "TEST SUITE", Bind(ads, &TestAdsButton::ShowSuite));
    Tool(grid, "FetchIntButton", "REQUEST INTERSTITIAL", Bind(ads, &TestAdsButton::FetchInt));
    Tool(grid, "ShowIntButton", "SHOW INTERSTITIAL", Bind(ads, &TestAdsButton::ShowInt));
    Tool(grid, "ReqVidButton", "REQUEST VIDEO", Bind(ads, &TestAdsButton::ReqVid));
    Tool(grid, "PlayVidButton", "PLAY VIDEO", Bind(ads, &TestAdsButton::PlayVid));
}

DebugCanvas& FindOrBuildDebugCanvas() {
    // The name searched for has to stay the one given to Canvas::Create below, or each call would
    // build another canvas. An existing one is returned as it stands.
    if (auto* existing = Scene::Find<DebugCanvas>("DebugCanvas")) return *existing;
    Object& canvas = Canvas::Create("DebugCanvas", kDebugCanvasOrder);
    auto& debug = canvas.Add<DebugCanvas>();
    debug.debugText = kit::Label(canvas, "", kit::kCaption).Anchored(Anchor::BottomLeft, {kit::kGap, kit::kGapSmall});
    return debug;
}

void BuildAccountTools(Object& canvas, Object& list) {
    Object& grid = Section(list, "ACCOUNT");
    auto field = kit::TextField(grid, std::string("LOGIN ID"), 64).Named("LoginIdField").Sized(kToolSize);
    // Only built and handed to the login component here; no button of this section opens it.
    auto done = kit::Dialog(canvas, "LoginIdSetDialog", std::string("LOGIN ID SET"), {620, 300});
    kit::Paragraph(done.body, std::string("The next login continues on that account."), 520);
    kit::Primary(kit::ButtonRow(done), Term{"OK"}, kit::Close(done)).Named("OkButton");
    auto& login = field.Add<SetPlayfabLoginId>();
    login.inputField = *field;
    login.completedDialog = done;
    // What is bound is the method, not the field's present text, so an ID typed after the scene
    // was built still counts.
    Tool(grid, "UseLoginIdButton", "USE THIS LOGIN ID",
         Confirmed(canvas, "LoginIdDialog", "SWITCH ACCOUNTS?", Bind(login, &SetPlayfabLoginId::SetToInputText)),
         kit::kRed);
    auto& debug = FindOrBuildDebugCanvas();
    Tool(grid, "DebugTextButton", "DEBUG TEXT", Bind(debug, &DebugCanvas::SetText, std::string("DEBUG CANVAS")));

    // Added to the list and not to the grid, so it takes a full row under the account card, as
    // wide as the sections.
    auto details = kit::Well(list, "InstallDetails").Sized({kSectionWidth, 340});
    auto& install = details.Add<InstallDetails>();
    install.text = kit::Label(details, "", kit::kCaption)
                       .WithTextSize(18)
                       .Stretched(Insets::All(kit::kMargin))
                       .Wrapped()
                       .Aligned(Anchor::TopLeft);
}

}  // namespace

void BuildDevScene() {
    Scene::Create("Dev");
    Object& canvas = kit::ScreenCanvas();
    // Made before the title, the button and the panel, so that it lies behind them. The veil of
    // 0.8 is heavier than the default of 0.55.
    BuildArenaBackdrop(canvas, Tournaments::InScene().GetCurrentTournament().arena, kVeil);

    kit::Label(canvas, std::string("DEVELOPER"), kit::kTitle).Anchored(Anchor::Top, {0, -kit::kGap});
    kit::IconButton(
        canvas, "back", [] { Scene::Load("MainUI"); }, kit::kBlue, 72)
        .Named("BackButton")
        .Anchored(Anchor::TopLeft, {kit::kGap, -kit::kGap});

    // The height follows the screen, with 104 units kept free at the top for the title and the
    // back button, while the width stays fixed to fit the sections.
    auto panel = kit::Panel(canvas).Stretched({0, 104, 0, kit::kGap}).WithWidth(kPanelWidth);
    auto list = kit::ScrollList(panel, Layout::Flow::Column, kit::kGap).Stretched(Insets::All(kit::kGap));
    kit::ShowsMore(list);
    Object& content = list->Content();
    // The state and account tools also take the canvas, because they make dialogs, which would
    // otherwise become entries of the scrolling list.
    BuildStateTools(canvas, content);
    BuildPreferenceTools(content);
    BuildArenaTools(content);
    BuildTourTools(content);
    BuildAdTools(content);
    BuildAccountTools(canvas, content);
}

}  // namespace dunkora
