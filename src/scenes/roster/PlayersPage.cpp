/*
 * Builds the players page: a grid of player cards on the left and a details panel on the right,
 * joined by a PlayersScreen on the room. Clicking a card plays a sound and selects its number on
 * the screen, which holds the cards and the panel's PlayerDetails. The panel's buttons go to the
 * screen for buying and activating, and to the details for customizing and upgrading. Hint arrows
 * are gathered at the end, once the panel and the back arrow have been built.
 */
#include "roster/players/PlayerTab.h"
#include "roster/players/PlayerVisualCustomizer.h"
#include "roster/players/PlayersScreen.h"
#include "roster/store/CurrencyExchangeBox.h"
#include "scenes/figure/Heads.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/roster/PlayerWidgets.h"
#include "scenes/roster/RosterScenes.h"
#include "scenes/shared/HintArrows.h"

namespace dunkora {
namespace {

// Four cards of 154 with gaps of 10 take 646, which with the 570 of the panel makes 1216 of the
// 1232. Two rows of 293 and one gap fill the height of 596.
constexpr Vec2 kSize{1232, 596};
constexpr Vec2 kTabSize{154, 293};
constexpr float kPanelWidth = 570;
constexpr Vec2 kActionSize{230, 84};

/// The strip along a card's foot that tells the character's state.
void BuildMarks(Object& face, PlayerTab& tab) {
    auto strip = kit::Well(face, "Marks").Docked(Edge::Bottom, 44, {8, 0, 8, 6});
    tab.activeMark = kit::Tag(strip, Term{"ACTIVE"}, kit::kGreen);

    auto owned = kit::Row(strip, 4);
    kit::Icon(owned, "check", 26)->color = kit::kCashText;
    kit::Label(owned, Term{"OWNED"}, kit::kCaption).Coloured(kWhite);
    tab.ownedMark = owned;

    auto locked = kit::Row(strip, 4);
    kit::Icon(locked, "lock", 28);
    kit::Label(locked, Term{"LEVEL"}, kit::kCaption).WithTextSize(18);
    tab.requiredLevel = kit::Label(locked, "", kit::kCaption).Coloured(kWhite);
    tab.lockedMark = locked;

    auto gold = kit::Amount(strip, "gold", "", 36);
    auto cash = kit::Amount(strip, "cash", "", 32);
    // An amount is stored as both mark and price, so hiding the mark hides its price with it.
    tab.goldMark = gold;
    tab.goldPrice = gold;
    tab.cashMark = cash;
    tab.cashPrice = cash;
}

PlayerTab& BuildPlayerTab(Object& grid, PlayersScreen& screen, int num) {
    // `num` is captured by value because the parameter is gone by the time of a click; `screen`
    // can be a reference because it lives on the page's object.
    auto tile = kit::Tile(grid, "Player" + std::to_string(num), [&screen, num] {
                    screen.PlaySelectSound();
                    screen.SelectPlayer(num);
                }).Sized(kTabSize);
    auto& tab = tile.Add<PlayerTab>();
    tab.image = tile.plate;

    // The tallest hair stays inside the card, and a name on two lines clears the amounts below it.
    Object& portrait = tile.face.AddChild("Portrait").Sized({164, 164}).Anchored(Anchor::Top, {0, -2});
    kit::Glow(portrait, 164, kWhite.WithAlpha(0.35f));
    tab.headVisual = BuildMenuHead(portrait);
    // Measured from the card's foot, the marks take 6 to 50, the amounts start at 56 and are 26
    // high, and the name takes 92 to 146. Making one of them taller means moving those above it.
    tab.playerName =
        kit::Label(tile.face, "", kit::kStrong).WithTextSize(22).Docked(Edge::Bottom, 54, {8, 0, 8, 92}).Wrapped();
    tab.starValue = kit::Amount(tile.face, "star", "", 26).Anchored(Anchor::BottomLeft, {7, 56});
    tab.bballValue = kit::Amount(tile.face, "ball", "", 26).Anchored(Anchor::BottomRight, {-9, 56});
    BuildMarks(tile.face, tab);
    return tab;
}

/// Returns the place of the buy buttons.
Object& BuildActions(Object& panel, PlayersScreen& screen, PlayerDetails& details) {
    // This row and the buy slot below stand at the same place at the panel's foot, so buttons of
    // both shown together would overlap.
    auto row = kit::Row(panel, 12).WithHeight(kActionSize.y).Anchored(Anchor::Bottom, {0, kit::kMargin});
    details.customizeButton =
        kit::IconButton(row, "palette", Bind(details, &PlayerDetails::ShowCustomizeBoxForThisPlayer, false), kit::kBlue,
                        kActionSize.y)
            .Named("CustomizeButton");
    AddUpgradeButton(row, details).WithWidth(200);
    details.activateButton = kit::Primary(row, Term{"ACTIVATE"}, Bind(screen, &PlayersScreen::ActivatePlayer))
                                 .Sized(kActionSize)
                                 .Named("ActivateButton");
    auto active = kit::Well(row, "Active").Sized(kActionSize);
    auto word = kit::Amount(active, "check", Term{"ACTIVE"}, 44);
    word->color = word.icon.color = kit::kCashText;
    details.activeLabel = active;

    Object& slot = panel.AddChild("Buy").Sized({380, kActionSize.y}).Anchored(Anchor::Bottom, {0, kit::kMargin});
    // Both buy buttons fill the slot and call the same `BuyPlayer`. They differ in the currency
    // beside the price and in the label that leaves through `price`, so one of them at a time can
    // be visible.
    const auto buyButton = [&](const char* currency, Ref<Text>& price) {
        auto button = kit::TextButton(slot, Term{"SIGN"}, kit::kGreen, Bind(screen, &PlayersScreen::BuyPlayer));
        price = button.AddPrice(currency);
        return button.Named("BuyButton").Stretched();
    };
    details.buyButton = buyButton("gold", details.price);
    details.buyButtonCash = buyButton("cash", details.priceCash);
    details.lockedButton = kit::Lock(slot, Term{"LVL LVL REQUIRED"}).Hidden();
    return slot;
}

void BuildDetailsPanel(MainMenu& menu, Object& room, PlayersScreen& screen) {
    auto panel = kit::Panel(room, "PlayerDetails").Docked(Edge::Right, kPanelWidth);
    auto& details = panel.Add<PlayerDetails>();
    details.autoShowCorrectPlayer = false;
    details.flickerWhenSettingCharacter = true;
    details.topNavBar = menu.topBar.nav;
    details.currencyExchangeBox = menu.exchangeBox;
    // The customize dialog goes under the menu's dialogs, not into this panel, and has a
    // PlayerDetails of its own, separate from `details`.
    details.customizePlayerBox = BuildCustomizeBox(menu.dialogs);
    screen.playerDetails = details;

    kit::Sunburst(panel, 330, kit::kBlue.WithAlpha(0.6f)).CentredOn(Anchor::BottomLeft, {156, 310});
    AddFigure(panel, details, 300).Anchored(Anchor::BottomLeft, {140, 128});
    details.fullName =
        kit::Label(panel, "", kit::kTitle).WithTextSize(48).Docked(Edge::Top, 60, {kit::kMargin, 14, kit::kMargin, 0});
    AddStars(panel, details, 44).CentredOn(Anchor::TopLeft, {150, -96});

    auto stats = kit::Well(panel, "Ratings").Sized({262, 384}).Anchored(Anchor::BottomRight, {-20, 126});
    AddAbility(stats, details, 54).Anchored(Anchor::Top, {0, -10});
    // At 53 the rows are high enough to show the stats' names. Five rows and four gaps of 53 / 7
    // take about 295, so with the 14 below they reach 309 of the 384. The ability line ends 64
    // from the top, at 320, which leaves about 11 between them.
    AddStatRows(stats, details, {238, 53}).Anchored(Anchor::Bottom, {0, 14});

    // `BuildActions` runs first, as the buy slot it returns is what the arrow points at.
    screen.hintArrows[PlayersScreen::kSignHint] = BuildHintArrow(BuildActions(panel, screen, details), Anchor::Left);
}

}  // namespace

void BuildPlayersPage(MainMenu& menu) {
    Object& room = menu.Page(screenEnum::Players).AddChild("Roster").Sized(kSize);
    auto& screen = room.Add<PlayersScreen>();
    screen.unselectedTypeColor = kit::kCard;
    screen.selectedTypeColor = kit::kOrange;

    auto grid = kit::Grid(room, 4, 10).Anchored(Anchor::Left);
    // The loop number is both the index in `playerTabs` and the value a click passes to
    // `SelectPlayer`, so the two must stay equal.
    for (int num = 0; num < Players::kPlayersPerList; ++num) screen.playerTabs[num] = BuildPlayerTab(grid, screen, num);
    BuildDetailsPanel(menu, room, screen);

    screen.hintArrows[PlayersScreen::kGoBackHint] = BuildBackHintArrow(menu.topBar.backButton);
    // The array is walked once, so an arrow assigned to it after this loop would not reach the tab
    // changer.
    for (const auto& arrow : screen.hintArrows) menu.tabChanger.hintArrows.push_back(arrow);
}

}  // namespace dunkora
