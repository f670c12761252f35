/*
 * Builds the results box for a finished match, switched off at first: the hero at the left, and a
 * panel with the score, a row for each statistic, and the XP and cash totals. The outcome settles
 * colours, pose and button wording at once, while the numbers stay empty and their texts go to
 * ResultsBox. Entrances are staggered by the delays below, and GameResults gets the box and the
 * claim button.
 */
#include "career/results/ResultsBox.h"
#include "core/hud/XpLevelBar.h"
#include "core/model/SessionVars.h"
#include "match/model/MatchRules.h"
#include "presentation/effects/Confetti.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Players.h"
#include "scenes/figure/Showcase.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/results/ResultsPanels.h"

namespace dunkora {
namespace {

using Kind = MatchOutcome::Kind;

constexpr Vec2 kPanelSize{780, 564};
constexpr Vec2 kPanelPlace{200, 32};
constexpr Vec2 kHeroPlace{-410, -270};
constexpr float kHeroHeight = 400;
constexpr float kScoreTop = 42;
constexpr float kScoreHeight = 80;
constexpr float kTotalsHeight = 96;

// The rows come in one by one, and are all there when the totals start to count.
constexpr float kFirstRowSeconds = 0.2f;
// Row n starts at 0.2 + n * 0.1 seconds: the first at 0.2, the seventh, with n = 6, at 0.8.
constexpr float kRowSeconds = 0.1f;
constexpr float kFirstCoinSeconds = 0.6f;
constexpr int kCoins = 5;
constexpr int kConfettiPieces = 70;

// Chooses the starter to show. The tutorial has a fixed one; practice goes by showingFemales, and
// every other kind, live events included, by the current tournament. SessionVars::instance must be
// set even for the tutorial, since it is dereferenced first.
Player HeroOf(const MatchOutcome& outcome) {
    const SessionVars& session = *SessionVars::instance;
    if (outcome.kind == Kind::Tutorial) return Players::GetStarter(false, kTutorialStarter);
    return Players::GetActiveStarter(outcome.kind == Kind::Practice ? session.showingFemales
                                                                    : session.currentTournament.isFemale);
}

void BuildHero(Object& parent, const MatchOutcome& outcome) {
    Object& spot = parent.AddChild("Hero").At(kHeroPlace);
    kit::SlidesIn(spot, {-160, 0});
    if (outcome.Won()) kit::Sunburst(spot, 760).At({0, 0.65f * kHeroHeight});

    Figure figure = BuildShowcaseFigure(spot, kHeroHeight, kWhite.WithAlpha(0.3f));
    figure.visual.SetVisual(HeroOf(outcome), CharacterSprites::Get(), *CustomItems::instance, 0);
    // A lost tournament or tutorial match counts as beaten: the ball goes and the hero stands in
    // Idle. A lost live event or practice returns early and leaves the figure as it was built. A
    // win of any kind cheers.
    const bool beaten = !outcome.Won() && (outcome.kind == Kind::Tournament || outcome.kind == Kind::Tutorial);
    if (!outcome.Won() && !beaten) return;

    figure.ball.SetActive(false);
    figure.animator.SetBool("GameOver", outcome.Won());
    figure.animator.Play(beaten ? "Idle" : "Cheer");
    if (!outcome.WonTitle()) return;
    auto trophy = kit::Icon(spot, "trophy", 170).At({140, 64});
    kit::PopsIn(trophy, kFirstRowSeconds);
}

// A live event is red whether won or lost. Otherwise a win is green, and a loss or any practice is
// blue.
Color BannerColor(const MatchOutcome& outcome) {
    if (outcome.kind == Kind::LiveEvent) return kit::kRed;
    return outcome.Won() && outcome.kind != Kind::Practice ? kit::kGreen : kit::kBlue;
}

// The first text takes the top 28 units and the score everything below 22, so the two boxes
// overlap by 6.
ResultsBox::Side BuildSide(Object& half, Color scoreColor) {
    return {kit::Label(half, "", kit::kStrong).WithTextSize(22).Docked(Edge::Top, 28),
            kit::Label(half, "", kit::kTitle).WithTextSize(52).Coloured(scoreColor).Stretched({0, 22, 0, 0})};
}

void BuildScoreLine(Object& panel, ResultsBox& box, const MatchOutcome& outcome) {
    Object& line = panel.AddChild("Score").Docked(Edge::Top, kScoreHeight, {kit::kMargin, kScoreTop, kit::kMargin, 0});
    const Insets gutter = Insets::Sides(kit::kGapLarge, 0);
    box.user = BuildSide(line.AddChild("User").Spanning(Anchor::BottomLeft, Anchor::Top, gutter),
                         outcome.Won() ? kit::kGold : kWhite);
    box.opponent = BuildSide(line.AddChild("Opponent").Spanning(Anchor::Bottom, Anchor::TopRight, gutter), kit::kMuted);
    // Practice has its message across the line where the other kinds have a ball between the two
    // sides.
    if (outcome.kind == Kind::Practice)
        kit::Label(line, Term{"PRACTICE DONE"}, kit::kHeading).Stretched();
    else
        kit::Icon(line, "ball", 52);
}

ResultsBox::Row BuildRow(Object& rows, std::string_view icon, const char* term, Color color = kit::kCard) {
    // Counted before the row is added, so the first gets 0. After AddChild it would be 1, and each
    // row would start 0.1 seconds late.
    const auto place = static_cast<float>(rows.Children().size());
    Object& root = rows.AddChild("Row").WithWidth(kPanelSize.x - 2 * kit::kMargin);
    Object& strip = kit::Group(root, "Strip");
    strip.Add<Box>(color, 12);
    kit::SlidesIn(strip, {80, 0}, kFirstRowSeconds + place * kRowSeconds);

    kit::Icon(strip, icon, 38).CentredOn(Anchor::Left, {30, 0});
    kit::Label(strip, Term{term}, kit::kStrong).WithTextSize(24).Anchored(Anchor::Left, {60, 0});
    auto count = kit::Label(strip, "", kit::kStrong).WithTextSize(24).Anchored(Anchor::Right, {-210, 0});
    auto cash = kit::Label(strip, "", kit::kNumber).WithTextSize(28).Coloured(kit::kCashText);
    kit::Icon(strip, "cash", 36).CentredOn(Anchor::Right, {-32, 0});
    return {root, count, cash.Anchored(Anchor::Right, {-60, 0})};
}

Object& BuildRows(Object& panel, ResultsBox& box) {
    const float top = kScoreTop + kScoreHeight + kit::kGapSmall;
    // The 12 is the gap between rows and totals. With 42 + 80 taken at the top, the rows are left
    // 564 - 122 - 108 = 334 units, less kGapSmall and kMargin.
    const float bottom = kit::kMargin + kTotalsHeight + 12;
    auto rows = kit::Column(panel, 5).Shared().Stretched({kit::kMargin, top, kit::kMargin, bottom});
    box.shooting = BuildRow(rows, "shooting", "SHOOTING");
    box.rebounds = BuildRow(rows, "jump", "REBOUNDS");
    box.blocks = BuildRow(rows, "defense", "BLOCKS");
    box.steals = BuildRow(rows, "speed", "STEALS");
    box.seconds = BuildRow(rows, "clock", "GAME TIME");
    box.winMargin = BuildRow(rows, "flame", "WIN MARGIN");
    box.rowPrize = BuildRow(rows, "trophy", "CHAMPION'S PRIZE", kit::kPurple);
    return rows;
}

void BuildXpTotal(Object& well, ResultsBox& box) {
    auto& bar = well.Add<XpLevelBar>();
    box.xpBar = bar;
    auto fill = kit::Bar(well, kit::kBlue, {276, 32}).Anchored(Anchor::BottomLeft, {74, 10});
    bar.xpLevelBar = fill;
    bar.currentXp = kit::Label(fill, "", kit::kStrong).WithTextSize(19);
    // Centred at 50 and 92 wide, the star spans 4 to 96 and covers the first 22 units of the bar,
    // which begins at 74.
    auto star = kit::Icon(well, "xp", 92).CentredOn(Anchor::Left, {50, 2});
    bar.xpLevelNum = kit::Label(star, "", kit::kStrong).Sized({48, 34}).At({0, -4});

    auto gain = kit::Row(well, 6).Named("XpGain").WithHeight(48).CentredOn(Anchor::Top, {34, -29});
    kit::Label(gain, "+", kit::kNumber);
    box.totalXp = kit::Label(gain, "", kit::kNumber).WithTextSize(42);
    kit::Label(gain, Term{"XP"}, kit::kNumber).WithTextSize(26).Coloured(kit::kMuted);
}

// Needs the rows built, as their height places the coins' starting point: a third of it above the
// middle of the panel.
void BuildTotals(Object& panel, Object& rows, ResultsBox& box) {
    Object& totals = panel.AddChild("Totals").Docked(Edge::Bottom, kTotalsHeight, Insets::All(kit::kMargin));
    BuildXpTotal(kit::Well(totals, "XpTotal").Spanning(Anchor::BottomLeft, Anchor::Top, {0, 0, 4, 0}), box);

    auto well = kit::Well(totals, "CashTotal").Spanning(Anchor::Bottom, Anchor::TopRight, {4, 0, 0, 0});
    auto amounts = kit::Row(well).WithHeight(kTotalsHeight);
    auto cash = kit::Amount(amounts, "cash", "", 78);
    auto gold = kit::Amount(amounts, "gold", "", 44);
    box.totalCash = cash;
    box.totalGold = gold;
    // The gold amount serves twice, as the figure and as its holder, so that the figure and its
    // icon can be shown or hidden as one.
    box.goldHolder = gold;

    Object& source = panel.AddChild("Coins").Anchored(Anchor::Right, {-56, rows.Size().y / 3});
    // The coins are given the cash total's icon as their target, so the total has to be made
    // first.
    box.currencyAnims = kit::FlyingCoins(source, "cash", kCoins, cash.icon.object());
    for (const auto& coin : box.currencyAnims) coin->delayTime = kFirstCoinSeconds;
}

}  // namespace

void BuildResultsBox(Object& canvas, GameResults& results, const MatchOutcome& outcome) {
    Object& root = kit::Group(canvas, "ResultsBox");
    root.SetActive(false);
    auto& box = root.Add<ResultsBox>();
    results.msgBox = box;

    BuildHero(root, outcome);
    if (outcome.Won()) kit::Group(root, "Confetti").Add<Confetti>(kConfettiPieces);

    auto panel = kit::Panel(root).Sized(kPanelSize).At(kPanelPlace);
    kit::PopsIn(panel);
    box.heading = kit::Banner(panel, "", 440, BannerColor(outcome)).WithTextSize(46);
    BuildScoreLine(panel, box, outcome);
    BuildTotals(panel, BuildRows(panel, box), box);

    auto buttons = kit::Row(panel, kit::kMargin).Named("ClaimButtons").WithHeight(kit::kButtonSize.y);
    kit::PopsIn(buttons.CentredOn(Anchor::Bottom, {0, -54}));
    box.claimButtonsHolder = buttons;
    // A forfeited match offers CONTINUE in place of CLAIM, with the same handler.
    results.claimButton = kit::Primary(buttons, Term{outcome.stats.forfeited ? "CONTINUE" : "CLAIM"},
                                       Bind(results, &GameResults::ClaimOnClick))
                              .Named("ClaimButton")
                              .WithWidth(kit::kLargeButtonSize.x);
}

}  // namespace dunkora
