/*
 * Builds the entry to the player lists: a men's group on the left and a women's group on the
 * right, with a starters and a backups tile in each. A tile previews a player through its own
 * PlayerDetails and, when clicked, asks the shared PlayersCategories to show its list. Women's
 * tiles also carry a lock that is registered with the categories. Hint arrows point at the
 * starters tiles and the tour tab, and are passed on to the menu's tab changer.
 */
#include "roster/players/PlayersCategories.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/roster/PlayerWidgets.h"
#include "scenes/roster/RosterScenes.h"
#include "scenes/shared/HintArrows.h"

namespace dunkora {
namespace {

constexpr Vec2 kTileSize{286, 424};
// Room for two tiles side by side and a gap, so a wider tile widens the group as well.
constexpr float kGroupWidth = 2 * kTileSize.x + kit::kGap;
constexpr Color kWomenTile = Color::Hex(0x5b3fa8);

/// A list's button, which shows who plays for that list now.
Object& BuildCategory(Object& row, PlayersCategories& categories, bool backups, bool female) {
    const std::string name = std::string(female ? "Women" : "Men") + (backups ? "Backups" : "Starters") + "Button";
    // The gender travels as the bound argument, so two methods serve the four lists.
    const auto show = backups ? &PlayersCategories::ShowBackups : &PlayersCategories::ShowStarters;
    auto tile = kit::Tile(row, name, Bind(categories, show, female), female ? kWomenTile : kit::kCard).Sized(kTileSize);
    tile.plate.radius = 24;
    tile.plate.castsShadow = true;

    auto& details = tile.Add<PlayerDetails>();
    details.showingBackups = backups;
    details.showingFemales = female;
    Object& items = kit::Group(tile.face, "Player");
    details.guiItems = {items};
    AddFigure(items, details, 226).Anchored(Anchor::Bottom, {-8, 96});
    details.fullName = kit::Label(items, "", kit::kStrong).Docked(Edge::Bottom, 34, {kit::kGap, 0, kit::kGap, 52});
    AddStars(items, details, 36).Anchored(Anchor::Bottom, {0, 14});

    Object& empty = kit::Group(tile.face, "Empty");
    BuildVacancy(empty).At({0, 4});
    kit::Label(empty, Term{"SIGN A PLAYER"}, kit::kStrong).Anchored(Anchor::Bottom, {0, kit::kGapLarge});
    details.playersButton = empty;

    kit::Label(tile.face, Term{backups ? "BACKUPS" : "STARTERS"}, kit::kHeading).Anchored(Anchor::Top, {0, -12});
    if (female) {
        auto lock = kit::Lock(tile, Term{"WIN A TOURNAMENT TO UNLOCK"});
        lock->minTournament = 0;
        lock->msg->At({backups ? -60 : 0, 76});
        // The women's starters tile is built before the backups tile, so its lock comes first in
        // the list.
        categories.femaleLocks.emplace_back(lock);
    }
    return tile;
}

/// Returns the starters' button.
Object& BuildGroup(Object& room, PlayersCategories& categories, bool female) {
    Object& group = room.AddChild(female ? "Women" : "Men").Docked(female ? Edge::Right : Edge::Left, kGroupWidth);
    auto heading = kit::Row(group, kit::kGapSmall).Anchored(Anchor::Top);
    kit::Icon(heading, female ? "female" : "male", 46);
    kit::Label(heading, Term{female ? "WOMEN" : "MEN"}, kit::kHeading);

    auto row = kit::Row(group).Anchored(Anchor::Bottom, {0, kit::kGapSmall});
    // The order of these calls is the order in the row. The starters tile is kept because the
    // group's hint arrow is attached to it.
    Object& starters = BuildCategory(row, categories, false, female);
    BuildCategory(row, categories, true, female);
    return starters;
}

}  // namespace

void BuildPlayersTab(MainMenu& menu) {
    Object& room = menu.Tab(tabEnum::Players).AddChild("PlayerCategories").Sized({1232, 492}).At({0, 4});
    auto& categories = room.Add<PlayersCategories>();
    categories.tabChanger = menu.tabChanger;
    categories.topNavBar = menu.topBar.nav;

    // Gives both groups' arrows the same corner and offset, so they stay alike when one of these
    // numbers changes.
    const auto pointAt = [&](Object& tile) -> Object& {
        return BuildHintArrow(tile, Anchor::TopRight).At({-76, -150});
    };
    categories.maleHintArrow = pointAt(BuildGroup(room, categories, false));
    categories.femaleHintArrow = pointAt(BuildGroup(room, categories, true));
    categories.tourTabHintArrow = BuildShortHintArrow(menu.TabButtonOf(tabEnum::Tour), Anchor::Top, {60, -8});
    // The three arrows must be assigned before this list is made, since it copies the references
    // as they are at this point.
    for (const auto& arrow : {categories.maleHintArrow, categories.femaleHintArrow, categories.tourTabHintArrow})
        menu.tabChanger.hintArrows.push_back(arrow);
}

}  // namespace dunkora
