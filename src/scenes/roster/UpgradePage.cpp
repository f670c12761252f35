/*
 * Builds the upgrade page: the player on the left, a grid of upgrade types by levels in the
 * middle, and the prices on the right. One `UpgradeScreen` ties them together. It is added to the
 * room first, each builder then stores its widgets in it, and the buttons call back into it. A
 * grid cell only selects a type, while the buttons on the right call the screen's buying methods.
 * Widgets for the different states of an upgrade are all built up front, several of them in the
 * same spot, and handed to the screen.
 */
#include <fmt/core.h>

#include "roster/players/PlayerStatsDisplay.h"
#include "roster/store/CurrencyExchangeBox.h"
#include "roster/upgrades/UpgradeScreen.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/roster/PlayerWidgets.h"
#include "scenes/roster/RosterScenes.h"
#include "scenes/shared/HintArrows.h"

namespace dunkora {
namespace {

constexpr Vec2 kSize{1232, 596};
constexpr float kPlayerWidth = 270;
constexpr float kBuyWidth = 320;
constexpr Vec2 kBuyButtonSize{280, 80};

constexpr Vec2 kCellSize{80, 104};
// One column per level and one row per type. Less the cell size, this leaves 6 between columns and
// 24 between rows.
constexpr Vec2 kCellPitch{86, 128};
/// The middle of the first cell, from the grid panel's top left.
constexpr Vec2 kFirstCell{208, -128};
constexpr float kHeaderY = -40;

// Rows go down, so y falls as `type` grows. Type 1 at level 2 is {208 + 2 * 86, -128 - 128}, which
// is {380, -256}.
constexpr Vec2 CellPlace(int type, int level) {
    return {kFirstCell.x + kCellPitch.x * static_cast<float>(level),
            kFirstCell.y - kCellPitch.y * static_cast<float>(type)};
}

// Upgrade types count from 0, but the table of looks is indexed by stat, where the upgradable ones
// start at `Players::SPEED`. `BuildGrid` adds the same offset for the rows of `statValues`, so the
// two must change together.
const StatLook& LookOf(int type) {
    return kStatLooks[type + Players::SPEED];
}

void BuildPlayerPanel(Object& room, UpgradeScreen& screen) {
    auto panel = kit::Panel(room, "PlayerDetails").Docked(Edge::Left, kPlayerWidth);
    auto& details = panel.Add<PlayerDetails>();
    details.autoShowCorrectPlayer = false;
    AddFigure(panel, details, 284).Anchored(Anchor::Bottom, {-12, 146});
    details.fullName = kit::Label(panel, "", kit::kHeading).Docked(Edge::Top, 48, Insets::All(kit::kGap));
    AddStars(panel, details, 40).Anchored(Anchor::Top, {0, -68});

    auto total = kit::Well(panel).Docked(Edge::Bottom, 100, {kit::kGap, 0, kit::kGap, kit::kMargin});
    kit::Label(total, Term{"ABILITY"}, kit::kCaption).Anchored(Anchor::Top, {0, -kit::kGapSmall});
    AddAbility(total, details, 60).Anchored(Anchor::Bottom, {0, kit::kGapSmall});
    screen.playerDetails = details;
    // Nothing in this function sets `bballValue` itself, so keep this after the helpers that are
    // given `details`.
    screen.bballValue = details.bballValue;
}

// Builds the strip behind one row of cells, with the stat's icon, name, number and bar at its left
// end. Add it before the row's cells, as `BuildGrid` does, since it runs on beneath them. The
// number starts empty, and the returned pair is how `PlayerStatsDisplay` reaches it and the bar.
PlayerStatsDisplay::Row BuildStat(Object& panel, int type) {
    const StatLook& look = LookOf(type);
    // Pivoted on its left middle, the strip is centred on its row of cells: for type 0 it spans
    // -68 to -188, around cells that span -76 to -180.
    auto well = kit::Well(panel, look.term).Sized({590, 120}).Anchored(Anchor::TopLeft).Pivoted(Anchor::Left);
    well.At({12, CellPlace(type, 0).y});
    kit::Icon(well, look.icon, 56).Anchored(Anchor::Left, {12, 2});
    kit::Label(well, Term{look.term}, kit::kCaption)
        .Sized({136, 26})
        .Aligned(Anchor::Left)
        .Anchored(Anchor::TopLeft, {12, -4});
    auto value = kit::Label(well, "", kit::kNumber).WithTextSize(46).Anchored(Anchor::Left, {76, 2});
    auto bar = kit::Bar(well, look.color, {138, 20}).Anchored(Anchor::BottomLeft, {10, 9});
    bar->previewColor = look.color.WithAlpha(0.32f);
    return {value, bar};
}

// Puts two faces of one cell in the same place: a plain green card for an owned level, and a
// button for one that is not. Both are returned, so the screen can choose between them. `type` and
// `level` count from 0, but the button's name counts levels from 1: type 0 at level 2 is
// "Upgrade0Level3".
UpgradeScreen::Cell BuildCell(Object& panel, UpgradeScreen& screen, int type, int level) {
    const std::string gain = fmt::format("+{}", upgrades::Gain(level));
    const Vec2 place = CellPlace(type, level);
    auto owned = kit::Card(panel, "Owned", kit::kGreen).Sized(kCellSize).CentredOn(Anchor::TopLeft, place);
    kit::Icon(owned, "check", 44).At({0, 18});
    kit::Label(owned, gain, kit::kStrong).At({0, -22});

    // `type` is captured by value, as it is a parameter that is gone by the time of a click.
    // `level` is left out: every cell in a row selects the same type.
    auto tile = kit::Tile(panel, fmt::format("Upgrade{}Level{}", type, level + 1), [&screen, type] {
        screen.PlaySelectSound();
        screen.SelectUpgrade(type);
    });
    tile.Sized(kCellSize).CentredOn(Anchor::TopLeft, place).plate.glossy = true;

    Object& running = kit::Group(tile.face, "Running");
    kit::Icon(running, "clock", 44).At({0, 16});
    auto& timer = running.Add<Timer>();
    timer.timeText = kit::Label(running, "", kit::kStrong).WithTextSize(23).Docked(Edge::Bottom, 30, Insets::All(6));
    // The timer sits on the tile but notifies the screen's object, where the `UpgradeScreen` is.
    timer.notifyObject = screen.object();
    return {*tile, tile.plate, kit::Label(tile.face, gain, kit::kNumber).WithTextSize(38), timer, owned};
}

/// The columns' headings while `lowest` is the open level: numbers up to it, and padlocks after it.
Object& BuildHeader(Object& panel, int lowest) {
    Object& header = kit::Group(panel, "Header");
    // With `lowest` at 2, the headings are a muted 1 and 2, a gold 3, and padlocks for the levels
    // after that.
    for (int level = 0; level < Player::kMaxUpgradeLevel; ++level) {
        const Vec2 place{CellPlace(0, level).x, kHeaderY};
        if (level > lowest)
            kit::Icon(header, "lock", 38).CentredOn(Anchor::TopLeft, place);
        else
            kit::Label(header, std::to_string(level + 1), kit::kNumber)
                .Coloured(level == lowest ? kit::kGold : kit::kMuted)
                .CentredOn(Anchor::TopLeft, place);
    }
    return header;
}

void BuildGrid(Object& room, UpgradeScreen& screen) {
    // The side panels' widths plus a gap of 14 each leave 1232 - 284 - 334 = 614 for the grid. A
    // stat's strip, 590 wide and starting at 12, then has 12 to spare on the right as well.
    auto panel = kit::Panel(room, "Grid").Stretched({kPlayerWidth + 14, 0, kBuyWidth + 14, 0});
    kit::Label(panel, Term{"LEVEL"}, kit::kStrong).CentredOn(Anchor::TopLeft, {92, kHeaderY});
    // A whole header is made for each level that can be the open one, all in the same place, and
    // stored under that level. Only one of them can be read at a time.
    for (int level = 0; level < Player::kMaxUpgradeLevel; ++level) screen.lockIcons[level] = BuildHeader(panel, level);

    // Must be set before the loop, which writes each row through it.
    screen.statValues = panel.Add<PlayerStatsDisplay>();
    for (int type = 0; type < Player::kNumUpgradeTypes; ++type) {
        screen.statValues->rows[type + Players::SPEED] = BuildStat(panel, type);
        for (int level = 0; level < Player::kMaxUpgradeLevel; ++level)
            screen.cells[type][level] = BuildCell(panel, screen, type, level);
    }
    screen.unselectedTypeColor = kit::kBlue;
    screen.selectedTypeColor = kit::kOrange;
}

/// The lower part of the buy panel.
kit::LayoutWidget BuyPanelPart(Object& buyPanel, const char* name) {
    // "Offer", "UpgradeInProgress" and "Purchased" all take this same strip at the bottom, so they
    // are alternatives and would overlap if shown together.
    return kit::Column(buyPanel, 6).Named(name).Docked(Edge::Bottom, 264, {0, 0, 0, kit::kMargin});
}

void BuildOffer(Object& buyPanel, UpgradeScreen& screen) {
    auto offer = BuyPanelPart(buyPanel, "Offer");
    auto caption = kit::Row(offer, 6);
    kit::Icon(caption, "clock", 30);
    kit::Label(caption, Term{"READY IN"}, kit::kCaption);
    screen.timeredLength = kit::Label(caption, "", kit::kCaption).Coloured(kWhite);

    auto timed = kit::TextButton(offer, Term{"TRAIN"}, kit::kGreen, Bind(screen, &UpgradeScreen::BuyTimeredUpgrade));
    timed.Named("TimedUpgradeButton").Sized(kBuyButtonSize);
    // Both currencies get an icon in the button, and the screen keeps both along with the empty
    // price, as neither the currency nor the amount is settled here.
    screen.timeredPriceCashIcon = kit::Icon(timed.content, "cash", 52);
    screen.timeredPriceGoldIcon = kit::Icon(timed.content, "gold", 52);
    screen.timeredPrice = kit::Label(timed.content, "", kit::kNumber);

    kit::Spacer(offer, kit::kGapSmall);
    kit::Label(offer, Term{"OR SKIP THE WAIT"}, kit::kCaption);
    auto instant = kit::Secondary(offer, Term{"UPGRADE NOW"}, Bind(screen, &UpgradeScreen::BuyInstantUpgrade));
    // No amount is given, so the label is kept for the screen to fill. The price of finishing
    // early, in `BuildProgress`, is a constant and is written once.
    screen.instantPrice = instant.Named("InstantUpgradeButton").Sized(kBuyButtonSize).AddPrice("gold");

    screen.offer = offer;
    screen.hintArrows[UpgradeScreen::kBuyHint] = BuildShortHintArrow(timed, Anchor::Left);
}

void BuildProgress(Object& buyPanel, UpgradeScreen& screen) {
    auto progress = BuyPanelPart(buyPanel, "UpgradeInProgress");
    kit::Label(progress, Term{"IN TRAINING"}, kit::kStrong);
    screen.progressTimer = kit::Countdown(progress, screen.object(), 72);
    kit::Spacer(progress, kit::kMargin);
    auto finish = kit::Primary(progress, Term{"FINISH NOW"}, Bind(screen, &UpgradeScreen::BuyInstantComplete));
    finish.Named("InstantCompleteButton").Sized(kBuyButtonSize);
    finish.AddPrice("gold", std::to_string(upgrades::kInstantCompleteGold));

    screen.upgradeInProgress = progress;
    screen.hintArrows[UpgradeScreen::kInstantCompleteHint] = BuildShortHintArrow(finish, Anchor::Left);
}

/// A picture on turning rays, over a word of praise.
void BuildPraise(Object& column, const char* icon, const char* term) {
    Object& picture = column.AddChild("Picture").Sized({170, 170});
    kit::Sunburst(picture, 280);
    kit::Icon(picture, icon, 140);
    kit::Label(column, Term{term}, kit::kHeading).Coloured(kit::kGold).WithWidth(kBuyButtonSize.x);
}

// Fills the part of the prices panel that deals with one selected type: its picture, name and
// description on top, and the three alternative parts below. The types' icons are stacked on one
// spot and stored by type.
void BuildBuyPanel(Object& panel, UpgradeScreen& screen) {
    Object& buyPanel = kit::Group(panel, "BuyPanel");
    kit::Glow(buyPanel, 220, kit::kBlue.WithAlpha(0.5f)).CentredOn(Anchor::Top, {0, -88});
    for (int type = 0; type < Player::kNumUpgradeTypes; ++type)
        screen.typeIcons[type] = kit::Icon(buyPanel, LookOf(type).icon, 116).CentredOn(Anchor::Top, {0, -84});
    screen.upgradeType = kit::Label(buyPanel, "", kit::kHeading).Docked(Edge::Top, 48, {kit::kGap, 148, kit::kGap, 0});
    // The label passes its text through the screen, which can alter it. The lambda holds the
    // screen by reference.
    screen.upgradeType->SetModifier([&screen](std::string& text) { screen.OnModifyUpgradeTypeLocalization(text); });
    screen.upgradeTypeDesc =
        kit::Label(buyPanel, "").WithTextSize(22).Docked(Edge::Top, 88, {kit::kMargin, 200, kit::kMargin, 0}).Wrapped();
    kit::Divider(buyPanel, kBuyButtonSize.x).Anchored(Anchor::Top, {0, -298});

    BuildOffer(buyPanel, screen);
    BuildProgress(buyPanel, screen);
    auto purchased = BuyPanelPart(buyPanel, "Purchased");
    BuildPraise(purchased, "upgrade", "UPGRADED");
    screen.purchasedMessage = purchased;
    screen.buyPanel = buyPanel;
}

// This column is a sibling of "BuyPanel", not a child, so either can be hidden without the other.
void BuildFullyUpgraded(const MainMenu& menu, Object& panel, UpgradeScreen& screen) {
    auto column = kit::Column(panel, kit::kMargin).Named("FullyUpgraded");
    BuildPraise(column, "crown", "FULLY UPGRADED");
    kit::Paragraph(column, Term{"FULLY UPGRADED DESC"}, kBuyButtonSize.x).WithTextSize(22);
    kit::Primary(column, Term{"SIGN A PLAYER"}, menu.GoTo(tabEnum::Players))
        .Named("SignNewPlayerButton")
        .Sized(kBuyButtonSize);
    screen.signNewPlayerButton = column;
}

}  // namespace

void BuildUpgradePage(MainMenu& menu) {
    Object& room = menu.Page(screenEnum::Upgrade, "UPGRADE").AddChild("Training").Sized(kSize);
    // Added before any panel is built, since each builder below writes into it.
    auto& screen = room.Add<UpgradeScreen>();
    screen.topNavBar = menu.topBar.nav;
    screen.currencyExchangeBox = menu.exchangeBox;

    BuildPlayerPanel(room, screen);
    BuildGrid(room, screen);
    auto panel = kit::Panel(room, "Prices").Docked(Edge::Right, kBuyWidth);
    BuildBuyPanel(panel, screen);
    BuildFullyUpgraded(menu, panel, screen);

    screen.hintArrows[UpgradeScreen::kGoBackHint] = BuildBackHintArrow(menu.topBar.backButton);
    // Keep this after the builders: `BuildOffer` and `BuildProgress` fill their own slots in
    // `hintArrows`, and the line above fills the one for going back. An arrow stored later would
    // not reach the tab changer.
    for (const auto& arrow : screen.hintArrows) menu.tabChanger.hintArrows.push_back(arrow);
}

}  // namespace dunkora
