/*
 * Builds the two screens that interrupt a match, the timeout with its two bench cards and
 * half-time, and links them to the GameController. Both start hidden on a root that sorts as one
 * group, over a scrim that dims the match. BuildTimeoutScreen has to run first, because it stores
 * the screen in the game and BuildHalfTimePanel reads it from there. The game's roster has to be
 * set before either, as the timeout screen takes it while being built.
 */
#include "ads/native/NativeAdHolder.h"
#include "match/breaks/HalfTime.h"
#include "match/breaks/TimeoutScreen.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "platform/ui/Canvas.h"
#include "presentation/look/PlayerVisual.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/figure/Figure.h"
#include "scenes/gameplay/MatchPanels.h"
#include "scenes/shared/HintArrows.h"

namespace dunkora::gameplay {
namespace {

constexpr Vec2 kCardSize{560, 364};
constexpr float kStageWidth = 216;
constexpr Vec2 kCardButtonSize{290, 74};
// Indexed by the player's number, so the order has to agree with GameRoster::kStarter and kBackup.
constexpr std::array kRoleTerms{"BENCH STARTER", "BENCH BACKUP"};

/// Covers and blocks the match. It starts hidden.
Object& BreakScreen(Object& canvas, std::string name, float dimming) {
    Object& root = kit::Group(canvas, std::move(name));
    root.SetActive(false);
    root.Add<SortingGroup>().sortingOrder = kBreakOrder;
    // Made first, so that what is added to the root later is drawn over it. The inset of -2 lets
    // it reach 2 units past each edge.
    kit::Group(root, "Scrim").Stretched(Insets::All(-2)).Add<Box>(kit::kInk.WithAlpha(dimming));
    return root;
}

PlayerVisual& BuildStage(Object& card) {
    auto stage = kit::Well(card, "Stage").Docked(Edge::Left, kStageWidth, {14, 14, 0, 20});
    kit::Glow(stage, 250, kit::kBlue.WithAlpha(0.5f));
    const Figure figure = BuildMenuFigure(stage.object().AddChild("Floor").Anchored(Anchor::Bottom, {-6, 18}));
    // 2.8 units at 92 make the figure about 258 tall. Standing 18 above the bottom of a stage 364
    // - 14 - 20 = 330 high, it ends near 276, and tall hair of 0.4 units adds 37 and still fits.
    figure.root.Scaled(92);
    return figure.visual;
}

TimeoutScreen::Card BuildCard(Object& row, TimeoutScreen& screen, int player) {
    const std::string number = std::to_string(player);
    auto panel = kit::Card(row, "PlayerCard" + number).Sized(kCardSize);
    TimeoutScreen::Card card;
    card.figure = BuildStage(panel);

    // Starts right of the stage and leaves 560 - 248 - 20 = 292 units, just enough for the buttons
    // of 290. A wider stage or button needs a wider card.
    Object& info = panel.object().AddChild("Info").Stretched({kStageWidth + 32, 14, 20, 22});
    kit::Label(info, Term{kRoleTerms[player]}, kit::kCaption).Anchored(Anchor::Top);
    card.name = kit::Label(info, "", kit::kHeading).WithTextSize(34).Docked(Edge::Top, 44, {0, 24, 0, 0});
    kit::Label(info, Term{"HYDRATION"}, kit::kCaption).Anchored(Anchor::Top, {0, -82});
    card.hydrationBarFill = HydrationGauge(info, {kCardButtonSize.x, 34}).Anchored(Anchor::Top, {0, -110});

    // The offset is to the button's centre: 1.5 * 74 + 12 = 123 puts it from 86 to 160, which is
    // 12 above the button at the bottom.
    auto drink = kit::TextButton(info, Term{"GIVE DRINK"}, kit::kGreen, Bind(screen, &TimeoutScreen::UseDrink, player))
                     .WithIcon("drink")
                     .Named("DrinkButton" + number)
                     .Sized(kCardButtonSize)
                     .CentredOn(Anchor::Bottom, {0, 1.5f * kCardButtonSize.y + 12});
    card.useDrinkButton = drink;
    card.drinkAmount = kit::Badge(drink, "");

    card.putInButton = kit::Secondary(info, Term{"PUT IN"}, Bind(screen, &TimeoutScreen::PutInPlayer, player))
                           .WithIcon("swap")
                           .Named("PutInButton" + number)
                           .Sized(kCardButtonSize)
                           .Anchored(Anchor::Bottom);
    // Takes exactly the size and place of the put-in button, so the two are meant as alternatives.
    // Both are handed to the card, and neither is hidden here.
    auto marker = kit::Well(info, "InGame").Sized(kCardButtonSize).Anchored(Anchor::Bottom);
    kit::Amount(marker, "ball", Term{"ON COURT"}, 44)->color = kit::kGold;
    card.inGameMarker = marker;
    return card;
}

}  // namespace

void BuildTimeoutScreen(Object& canvas, GameController& game) {
    Object& root = BreakScreen(canvas, "TimeoutScreen", 0.86f);
    auto& screen = root.Add<TimeoutScreen>();
    screen.gameController = game;
    screen.gameRoster = game.gameRoster;
    screen.hydrationFullColor = kit::kBlue;
    screen.hydrationLowColor = kit::kRed;
    // Registers the screen with the game, which is where half-time finds it.
    game.timeoutScreen = screen;

    // As wide as the two cards with the margin between them, so that its ends line up with the row
    // below.
    auto header = kit::Panel(root, "Header").Sized({2 * kCardSize.x + kit::kMargin, 116});
    header.Anchored(Anchor::Top, {0, -kit::kGap});
    kit::Icon(header, "whistle", 76).Anchored(Anchor::Left, {kit::kMargin, 3});
    // The left heading ends at 0.52 of the width and the right one starts at 0.54, so they cannot
    // meet; the inset of 116 clears the whistle.
    screen.leftHeading =
        kit::Label(header, "", kit::kTitle).Spanning({0, 0}, {0.52f, 1}, {116, 0, 0, 8}).Aligned(Anchor::Left);
    screen.rightHeading = kit::Label(header, "", kit::kNumber)
                              .Coloured(kit::kGold)
                              .Spanning({0.54f, 0}, {1, 1}, {0, 0, kit::kGapLarge, 8})
                              .Aligned(Anchor::Right);

    // Holds the advice, the cards and the resume button, so these pop in together while the scrim
    // and the header stay still.
    Object& bench = root.AddChild("Bench").Sized(Canvas::kReferenceSize);
    PopsIn(bench);
    screen.advice =
        kit::Label(bench, Term{"BENCH ADVICE"}, kit::kBody).Coloured(kit::kMuted).Anchored(Anchor::Top, {0, -166});
    // Low enough to leave a gap under the coaching hint, which hangs from the screen's top edge.
    auto row = kit::Row(bench, kit::kMargin).WithHeight(kCardSize.y).Anchored(Anchor::Top, {0, -238});
    // The loop's order places the starter's card on the left and the backup's on the right.
    for (const int player : {GameRoster::kStarter, GameRoster::kBackup})
        screen.cards[player] = BuildCard(row, screen, player);

    // Built without words; its label goes to the screen. The button is kept in a local because the
    // second hint arrow points at it.
    auto resume = kit::Primary(bench, "", Bind(game, &GameController::ExitTimeout))
                      .WithIcon("play")
                      .Named("ResumeButton")
                      .Sized({420, 92})
                      .Anchored(Anchor::Bottom, {0, kit::kGap});
    screen.resumeButtonText = resume.label;

    // Goes on the canvas and not under the root, so it is not part of the timeout's sorting group.
    BuildQuickBuyDialog(canvas, screen);
    // The put-in button's left is the backup's picture, so its arrow comes from the right, where at 1280x720 only the
    // card's edge and a narrow margin are left before the screen's.
    game.hintArrows = {BuildShortHintArrow(*screen.cards[GameRoster::kBackup].putInButton, Anchor::Right),
                       BuildHintArrow(resume.object(), Anchor::Left)};
}

void BuildHalfTimePanel(Object& canvas, GameController& game) {
    Object& root = BreakScreen(canvas, "HalfTime", 0.45f);
    auto& halfTime = root.Add<HalfTime>();
    halfTime.gameController = game;
    halfTime.timeoutScreen = game.timeoutScreen;
    halfTime.banner = Ribbon(root, Term{"HALFTIME"}, kit::kBlue, 560).At({0, 60});
    PopsIn(*halfTime.banner);

    // Made after the ribbon, with the same heading on its banner. The component gets the ribbon,
    // the box and the coach as separate parts.
    auto box = kit::Panel(root, "HalfTimeBox").Sized({620, 500});
    kit::Banner(box, Term{"HALFTIME"}, 360);
    halfTime.nativeAdHolder = BuildNativeAdView(box, false);
    halfTime.halfTimeBox = box;
    halfTime.coach = kit::Picture(root, "ui/coach", {300, 350}).Anchored(Anchor::BottomLeft);
    // Centred on the bottom edge, so half of the button hangs below the box.
    halfTime.continueButton = kit::Primary(box, Term{"CONTINUE"}, Bind(halfTime, &HalfTime::ContinueOnClick))
                                  .Named("HalfTimeContinueButton")
                                  .CentredOn(Anchor::Bottom);
    game.halfTime = root;
}

}  // namespace dunkora::gameplay
