/*
 * Builds the two places where the user names the team: a scene of its own, and a page of the main
 * menu. Both set the same form on a panel, where a text field reports typing and commits to a
 * `TeamDetails`, and both have a button that calls `TeamDetails::Confirm`. They part ways in
 * `onConfirmed`: the scene goes on to "MainUI", while the page runs the back button's action.
 */
#include "core/startup/SceneChanger.h"
#include "roster/model/TeamName.h"
#include "roster/team/TeamDetails.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/roster/PlayerWidgets.h"
#include "scenes/roster/RosterScenes.h"

namespace dunkora {
namespace {

/// The field and its rule, `top` below the panel's top edge.
TeamDetails& BuildNameForm(Object& panel, float top) {
    auto& form = panel.Add<TeamDetails>();
    // Typing stops at the longest name allowed, as the rule under the field says.
    auto field = kit::TextField(panel, Term{"TYPE A TEAM NAME"}, TeamName::kMaxLength)
                     .Named("TeamNameField")
                     .Docked(Edge::Top, 88, {kit::kGapLarge, top, kit::kGapLarge, 0});
    // Both handlers hold the form by reference. It is a component of the same panel that the field
    // sits in.
    field->onChange = [&form](const std::string& name) { form.OnChange(name); };
    field->onCommit = [&form](const std::string& name) { form.OnEndEdit(name); };
    form.inputField = field;

    // The field is 88 high, so 102 leaves a gap of 14 under it. With `top` at 52 the field ends at
    // 140 and the rule is anchored at -154.
    const Vec2 below{0, -top - 102};
    form.ruleText = kit::Label(panel, Term{"TEAM NAME RULE"}).Coloured(kit::kMuted).Anchored(Anchor::Top, below);
    form.refusedText = kit::Tag(panel, Term{"TEAM NAME REFUSED"}, kit::kRed)
                           .WithHeight(44)
                           .WithTextSize(24)
                           .Anchored(Anchor::Top, below + Vec2(0, 4));
    return form;
}

/// Stands at `x`, facing the middle.
void BuildTeamMate(Object& page, bool backup, float x) {
    Object& root = page.AddChild(backup ? "Backup" : "Starter").At({x, -200});
    auto& details = root.Add<PlayerDetails>();
    details.showingBackups = backup;
    Object& shown = root.AddChild("Shown");
    // The flip is on the figure alone. The name beside it in `shown` would read backwards if the
    // whole group were mirrored.
    AddFigure(shown, details, 380).SetLocalScale({x < 0 ? 1 : -1, 1});
    details.fullName = kit::Label(shown, "", kit::kStrong).Sized({260, 36}).At({0, -48});
    details.guiItems = {shown};
}

}  // namespace

void BuildNameTeamScene() {
    Object& canvas = kit::ScreenCanvas();
    kit::Backdrop(canvas, kit::Scenery::Hall);

    Object& room = kit::Group(canvas, "Naming").Stretched({0, 24, 0, 420});
    for (const float side : {-1.f, 1.f}) {
        kit::Sunburst(room, 300).At({side * 490, 0});
        kit::Icon(room, side < 0 ? "jersey" : "trophy", 170).At({side * 490, 0}).object().SetLocalRotation(side * -10);
    }
    auto panel = kit::Panel(room).Sized({740, 220}).At({0, -kit::kGapSmall});
    kit::Banner(panel, Term{"NAME YOUR TEAM"}, 480);
    auto& form = BuildNameForm(panel, 52);
    form.keepsKeyboard = true;

    auto& toMenu = canvas.Add<SceneChanger>("MainUI");
    toMenu.tabNum = tabEnum::Tour;
    // The change of scene hangs on the form's callback, not on the button, so pressing CONTINUE
    // goes through `Confirm` first.
    form.onConfirmed = Bind(toMenu, &SceneChanger::OnClick);

    auto coach = kit::Coach(canvas, Term{"NAME YOUR TEAM HEADING"}, Term{"NAME YOUR TEAM DESC"});
    kit::Primary(coach.buttons, Term{"CONTINUE"}, Bind(form, &TeamDetails::Confirm))
        .Named("ContinueButton")
        .Sized(kit::kLargeButtonSize);
}

void BuildTeamPage(MainMenu& menu) {
    Object& page = menu.Page(screenEnum::TeamDetails, "MY TEAM");
    BuildTeamMate(page, false, -490);
    BuildTeamMate(page, true, 490);

    auto panel = kit::Panel(page).Sized({640, 500}).At({0, -kit::kGapSmall});
    kit::Banner(panel, Term{"TEAM NAME"}, 380);
    kit::Sunburst(panel, 240).CentredOn(Anchor::Top, {0, -122});
    kit::Icon(panel, "jersey", 140).CentredOn(Anchor::Top, {0, -122});
    auto& form = BuildNameForm(panel, 212);
    form.topNavBar = menu.topBar.nav;
    // The top bar must be built before this page, as its back button is read here.
    form.onConfirmed = menu.topBar.backButton->onClick;
    kit::Primary(panel, Term{"SAVE"}, Bind(form, &TeamDetails::Confirm))
        .WithIcon("check")
        .Named("SaveButton")
        .Anchored(Anchor::Bottom, {0, kit::kGapLarge});
}

}  // namespace dunkora
