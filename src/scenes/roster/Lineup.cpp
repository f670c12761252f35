/*
 * Builds the lineup view: a strip with a men's and a women's tab above a starter card on the left
 * and a backup card on the right. The two tabs share one pair of cards and hold each other's
 * object, so either tab can reach its counterpart and the cards. The women's tab is returned, and
 * through it the caller can reach the rest.
 */
#include "roster/players/PlayerGenderTab.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/roster/PlayerWidgets.h"
#include "scenes/roster/RosterScenes.h"

namespace dunkora {
namespace {

constexpr float kTabHeight = 60;

/// The left or the right half of the parent.
template <class Widget>
Widget InHalf(const Widget& widget, bool right, Insets insets = {}) {
    (right ? insets.left : insets.right) += kit::kGapSmall;
    // Each half gives up `kGapSmall` on its inner side, so two neighbours stand twice that apart.
    return widget.Spanning({right ? 0.5f : 0, 0}, {right ? 1 : 0.5f, 1}, insets);
}

// Both states of the card are built at once: `items` shows a player, `empty` the vacancy with a
// button to the players tab. The vacancy starts switched off.
PlayerDetails& BuildCard(const MainMenu& menu, Object& room, bool backup) {
    auto card = InHalf(kit::Panel(room, backup ? "BackupCard" : "StarterCard"), backup, {0, kTabHeight + 12, 0, 0});
    auto& details = card.Add<PlayerDetails>();
    details.showingBackups = backup;

    Object& items = kit::Group(card, "Player");
    details.guiItems = {items};
    AddFigure(items, details, 194).Anchored(Anchor::BottomLeft, {78, 100});
    details.fullName = kit::Label(items, "", kit::kHeading).WithTextSize(32).Docked(Edge::Top, 42, {20, 48, 20, 0});
    AddStars(items, details, 32).Anchored(Anchor::TopRight, {-kit::kGap, -kit::kGap});
    AddStatRows(items, details, {164, 36}).Anchored(Anchor::BottomRight, {-kit::kGap, 108});
    auto foot = kit::Row(items, 10).WithHeight(64).Anchored(Anchor::Bottom, {0, 22});
    AddAbility(foot, details, 38);
    AddUpgradeButton(foot, details).Sized({156, 64});

    Object& empty = kit::Group(card, "Empty");
    BuildVacancy(empty).At({0, 28});
    kit::Secondary(empty, Term{"SIGN A PLAYER"}, menu.GoTo(tabEnum::Players))
        .Anchored(Anchor::Bottom, {0, kit::kMargin});
    details.playersButton = empty;
    empty.SetActive(false);

    kit::Tag(card, Term{backup ? "BACKUP" : "STARTER"}, backup ? kit::kPurple : kit::kBlue)
        .Anchored(Anchor::TopLeft, {kit::kGap, -14});
    return details;
}

// An orange plate without an action lies under the clickable button in the same half. When the
// button's object is inactive the plate shows through, which makes the tab look selected.
PlayerGenderTab& BuildGenderTab(Object& strip, bool female) {
    const auto tab = [&](Color color) {
        return InHalf(kit::TextButton(strip, Term{female ? "WOMEN" : "MEN"}, color, {}), female)
            .WithIcon(female ? "female" : "male");
    };
    tab(kit::kOrange).Named("SelectedTab");
    auto button = tab(kit::kCard).Named(female ? "WomenTab" : "MenTab");

    auto& genderTab = button.Add<PlayerGenderTab>();
    genderTab.female = female;
    genderTab.text = button.content;
    genderTab.padlock = kit::Icon(button, "lock", 40).At({0, 4});
    button->onClick = Bind(genderTab, &PlayerGenderTab::OnClick);
    return genderTab;
}

}  // namespace

PlayerGenderTab& BuildLineup(const MainMenu& menu, Object& room) {
    Object& strip = room.AddChild("GenderTabs").Docked(Edge::Top, kTabHeight);
    PlayerGenderTab& men = BuildGenderTab(strip, false);
    PlayerGenderTab& women = BuildGenderTab(strip, true);
    men.otherTab = women.object();
    women.otherTab = men.object();
    // The braces are evaluated left to right, so index 0 is the starter card and index 1 the
    // backup card. The cards are built once and both tabs refer to them.
    men.playerDetails = women.playerDetails = {BuildCard(menu, room, false), BuildCard(menu, room, true)};
    // Men start out selected: with this button off, the orange plate beneath it is visible.
    men.object().SetActive(false);
    return women;
}

}  // namespace dunkora
