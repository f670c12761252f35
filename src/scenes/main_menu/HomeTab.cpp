/*
 * Builds the home tab in three parts: the level card over two buttons on the left, the lineup in
 * the middle, and the daily bag over two buttons on the right. The labels that change are created
 * here and stored in HomeScreen or XpLevelBar. Buttons lead elsewhere through the actions that the
 * menu's GoTo returns.
 */
#include "core/hud/XpLevelBar.h"
#include "core/menu/HomeScreen.h"
#include "roster/bags/CustomItemDisplay.h"
#include "roster/model/BagStock.h"
#include "roster/players/PlayerGenderTab.h"
#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/roster/RosterScenes.h"

namespace dunkora {
namespace {

// The height is exactly one side column: a card of 316, two buttons of 76 and two gaps of 12 make
// 492. Change these together.
constexpr Vec2 kSize{1232, 492};
constexpr float kSideWidth = 250;
constexpr float kCardHeight = 316;
constexpr float kButtonHeight = 76;

/// A card at the top of a side column, over two buttons.
kit::LayoutWidget SideColumn(Object& home, Edge edge) {
    return kit::Column(home, 12).Docked(edge, kSideWidth);
}

// Returns the plain object, not the handle, so a caller can still hang a component or a badge on
// it, as the customize button does.
Object& MenuButton(Object& column, const char* term, const char* icon, kit::Action action) {
    return kit::Secondary(column, Term{term}, std::move(action)).WithIcon(icon).Sized({kSideWidth, kButtonHeight});
}

void BuildLevelCard(Object& column, HomeScreen& screen) {
    auto card = kit::Panel(column, "Level").Sized({kSideWidth, kCardHeight});
    kit::Label(card, Term{"LEVEL"}, kit::kHeading).Anchored(Anchor::Top, {0, -kit::kGap});
    kit::Glow(card, 240, kit::kBlue.WithAlpha(0.5f)).At({0, 12});
    auto star = kit::Icon(card, "xp", 164).At({0, 16});
    // A child of the star, so it is placed from the star's middle and moves with it.
    screen.xpLevelNum = kit::Label(star, "", kit::kNumber).WithTextSize(54).Sized({84, 64}).At({-2, -8});

    auto& level = card.Add<XpLevelBar>();
    // The home screen and the level bar share this one label.
    level.xpLevelNum = screen.xpLevelNum;
    level.xpLevelBar = kit::Bar(card, kit::kBlue, {202, 26}).Anchored(Anchor::Bottom, {0, 60});
    level.currentXp = kit::Label(card, "", kit::kCaption).Docked(Edge::Bottom, 28, {kit::kGap, 0, kit::kGap, 26});
}

void BuildDailyBagCard(const MainMenu& menu, Object& column, HomeScreen& screen) {
    // The stock number goes along as the subsection, so the action names the daily bag and not
    // just the Deals tab.
    auto card = kit::Tile(column, "DailyBagButton", menu.GoTo(tabEnum::Deals, BagStock::DAILY), kit::kNavy)
                    .Sized({kSideWidth, kCardHeight});
    // Navy, a radius of 28 and a shadow are what kit::Panel uses, so this tile matches the level
    // card on the other side.
    card.plate.radius = 28;
    card.plate.castsShadow = true;
    Object& ready = kit::Group(card.face, "Ready");
    kit::Sunburst(ready, 240).At({0, 4});
    kit::Label(ready, Term{"DAILY BAG READY"}, kit::kNumber).Coloured(kit::kGold).Anchored(Anchor::Bottom, {0, 26});
    kit::Label(card.face, Term{"DAILY BAG"}, kit::kHeading).Docked(Edge::Top, 48, Insets::All(kit::kGap));
    kit::Icon(card.face, "bag_daily", 160).At({0, 8});

    // Refers to the whole group, so that switching it takes the rays along with the text.
    screen.dailyBagReadyText = ready;
    // The ready text, this caption and the timer share the strip beneath the bag, so showing two
    // at once would make them overlap.
    screen.dailyBagLockedText = kit::Label(card.face, Term{"DAILY BAG LOCKED"}, kit::kCaption)
                                    .Sized({kSideWidth - 2 * kit::kGap, 28})
                                    .Anchored(Anchor::Bottom, {0, 36});
    screen.dailyBagTimer = kit::Countdown(card.face, screen.object(), 46).Anchored(Anchor::Bottom, {0, 24});
}

}  // namespace

void BuildHomeTab(MainMenu& menu) {
    Object& home = menu.Tab(tabEnum::Home).AddChild("Home").Sized(kSize).At({0, 4});
    auto& screen = home.Add<HomeScreen>();

    // A column stacks its children in the order they are added, so the card has to be built before
    // the buttons.
    auto left = SideColumn(home, Edge::Left);
    BuildLevelCard(left, screen);
    MenuButton(left, "STATS", "stats", menu.GoTo(screenEnum::Stats));
    MenuButton(left, "MY TEAM", "pencil", menu.GoTo(screenEnum::TeamDetails));

    // Keeps clear of both side columns: 250 + 16 on either side leaves 700 of 1232.
    Object& lineup = home.AddChild("Lineup").Stretched(Insets::Sides(kSideWidth + kit::kGap, 0));
    screen.femaleGenderTab = BuildLineup(menu, lineup);

    auto right = SideColumn(home, Edge::Right);
    BuildDailyBagCard(menu, right, screen);
    Object& customize = MenuButton(right, "CUSTOMIZE", "jersey", menu.GoTo(screenEnum::Customize));
    customize.Add<CustomizeButton>().newIcon = kit::Badge(customize, Term{"NEW"});
    kit::Primary(right, Term{"PLAY"}, menu.GoTo(tabEnum::Tour)).WithIcon("ball").Sized({kSideWidth, kButtonHeight});
}

}  // namespace dunkora
