/*
 * Builds the screen that sets the two teams against each other before a match, with bars comparing
 * their stats, the tournament's name, a shelf of power-ups and a way back to the map. The current
 * tournament decides the arena, the gender of both figures and whether the teams' records show.
 * The figures are dressed here, while the labels and bars are handed to the Matchup component to
 * be filled in. Later pieces are drawn over earlier ones, so the backdrop goes in first and the
 * tip's overlay last.
 */
#include "scenes/matchup/MatchupScene.h"

#include "career/matchup/Matchup.h"
#include "career/model/Tournaments.h"
#include "core/startup/SceneChanger.h"
#include "match/opponent/GameComputer.h"
#include "presentation/look/Uniform.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "scenes/arena/ArenaBuilder.h"
#include "scenes/figure/Showcase.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/matchup/PowerupPicker.h"
#include "scenes/shared/TopBar.h"

namespace dunkora {
namespace {

constexpr float kShelfHeight = 164;
constexpr Vec2 kPanelSize{560, 350};
constexpr float kBarWidth = 508;
constexpr float kFigureHeight = 290;
constexpr float kTeamDistance = 460;
constexpr float kRowSeconds = 0.06f;

struct ContestLook {
    const char* icon;
    const char* term;
};

/// By stat id.
constexpr ContestLook kStatLooks[] = {
    {"star", "OVERALL"}, {"speed", "SPEED"}, {"jump", "JUMP"}, {"shooting", "SHOOTING"}, {"defense", "DEFENSE"}};

void BuildHeading(Object& stage, Matchup& matchup) {
    Object& holder = stage.AddChild("Heading").At({0, 186});
    auto banner = kit::Banner(holder, "", 660).WithTextSize(32);
    // The icons at either end reach 56 inward: the left one is 52 wide and centred at 30, and the
    // right one is 50 wide and starts at 6. Insets of 66 keep the name clear of both.
    banner->object().Stretched(Insets::Sides(66, 6));
    matchup.tournamentName = banner;
    matchup.headingBoxImage = banner.object().Get<kit::Plate>();
    matchup.lightBlueColor = kit::kBlue;
    matchup.redColor = kit::kRed;
    matchup.tWomenIcon = kit::Icon(banner, "female", 52).CentredOn(Anchor::Left, {30, 0});
    // A radius of 25 on a square of 50 makes a disc. Disc and icon share this object, so switching
    // tLiveEventIcon shows or hides them together.
    Object& live = banner.object().AddChild("Live").Sized({50, 50}).Anchored(Anchor::Right, {-6, 0});
    live.Add<Box>(kWhite, 25);
    kit::Icon(live, "live", 42);
    matchup.tLiveEventIcon = live;
}

/// A stat's icon and name at one end of a bar. Returns the label for its number.
Text& BuildBarEnd(Object& bar, int stat, Vec2 end) {
    // The sign mirrors the layout: the icon sits at 26 and the name at 52 from the left end, or at
    // -26 and -52 from the right end.
    const float inward = end == Anchor::Left ? 1 : -1;
    kit::Icon(bar, kStatLooks[stat].icon, 40).CentredOn(end, {inward * 26, 0});
    kit::Label(bar, Term{kStatLooks[stat].term}, kit::kStrong).WithTextSize(22).Anchored(end, {inward * 52, 0});
    // The number stands near the bar's middle, at -44 for the left team and 44 for the right.
    return *kit::Label(bar, "", kit::kStrong).WithTextSize(20).At({-inward * 44, 0});
}

Matchup::StatBars BuildContest(Object& column, int stat, float height) {
    // The column places the outer object and the bar slides inside it, so the movement does not
    // disturb the layout.
    Object& bar = kit::Group(column.AddChild("Contest").Sized({kBarWidth, height}), "Bar");
    bar.Add<Box>(kit::kInk, 11);
    // The rows follow one another by 0.06 seconds: stat 0 has no delay and stat 3 waits 0.18.
    kit::SlidesIn(bar, {0, -kit::kMargin}, static_cast<float>(stat) * kRowSeconds);

    Object& track = kit::Group(bar, "Track").Stretched(Insets::All(4));
    // The user's colour fills the whole track and the opponent's bar lies over it. That bar is
    // pivoted at the right end, so resizing it moves only its left side, where the dark edge marks
    // the border between the teams.
    auto& user = track.Add<Box>(Matchup::kBarColor, 7);
    Object& opponent = kit::Group(track, "OpponentBar").Pivoted(Anchor::Right).At({});
    opponent.Add<Box>(kit::kBlue, 7);
    opponent.AddChild("Edge").Docked(Edge::Left, 10).Add<Box>(kit::kInk);
    // Added last, so that it shines over both colours, on the upper half of the track.
    track.AddChild("Sheen")
        .Spanning(Anchor::Left, Anchor::TopRight, Insets::All(2))
        .Add<Box>(kWhite.WithAlpha(0.18f), 5);
    // The right end names the stat that CounterStat pairs with the left one, so the two ends of a
    // bar may show different stats. Its result is used as an index into kStatLooks and has to lie
    // within it.
    return {user, opponent, BuildBarEnd(bar, stat, Anchor::Left),
            BuildBarEnd(bar, GameComputer::CounterStat(stat), Anchor::Right)};
}

void BuildComparison(Object& stage, Matchup& matchup) {
    auto panel = kit::Panel(stage, "Comparison").Sized(kPanelSize).At({0, -28});
    auto column = kit::Column(panel, kit::kGapSmall).At({0, 3});
    // The stat indexes both statBars and the five entries of kStatLooks, so kNumContests may not
    // outgrow either. The overall row is taller than the rest and has a divider under it.
    for (int stat = 0; stat < TeamComparison::kNumContests; ++stat) {
        const bool overall = stat == TeamComparison::kOverall;
        matchup.statBars[stat] = BuildContest(column, stat, overall ? 66 : 48);
        if (overall) kit::Divider(column, kBarWidth);
    }
}

// The parts of a team that BuildTeams fills or passes on to Matchup. They are references to
// objects in the scene, which owns them.
struct TeamCorner {
    PlayerVisual& visual;
    Text& name;
    Text& record;
};

/// `side` is -1 on the left and 1 on the right.
TeamCorner BuildTeam(Object& stage, float side, Color color, bool hasRecord) {
    Object& corner = stage.AddChild("Team").Anchored(Anchor::Bottom, {side * kTeamDistance, 106});
    kit::SlidesIn(corner, {side * 200, 0});
    Object& spot = corner.AddChild("Spot");
    // The right team's figure is mirrored by a scale of -1. Only the spot is flipped; the name
    // plate hangs on the corner itself, so its text still reads the right way round.
    spot.SetLocalScale({-side, 1});
    Figure figure = BuildShowcaseFigure(spot, kFigureHeight, color.WithAlpha(0.55f));
    // The left figure spins with the ball and the right one guards without it.
    figure.animator.Play(side < 0 ? "GuiSpin" : "Guard");
    figure.animator.SetBool("IsDefending", side > 0);
    figure.ball.SetActive(side < 0);

    // No taller than its two lines: below it the power-ups' hint arrow bobs.
    auto plate = kit::Well(corner, "NamePlate").Sized({310, 72}).At({0, -38});
    plate->bottomColor = plate->color = kit::kWell;
    plate->borderWidth = 4;
    plate->borderColor = color;
    auto lines = kit::Column(plate, 0).At({0, 1});
    auto name = kit::Label(lines, "", kit::kHeading).WithTextSize(30).Sized({280, 40});
    auto record = kit::Label(lines, "", kit::kCaption).WithTextSize(22);
    // The record is hidden and not left out, because TeamCorner and Matchup need a label to refer
    // to in either case.
    if (!hasRecord) record.Hidden();
    return {figure.visual, *name, *record};
}

void BuildTeams(Object& stage, Matchup& matchup, const Tournament& tournament) {
    const TeamCorner user = BuildTeam(stage, -1, kit::kOrange, !tournament.IsLiveEvent());
    // CustomItems::instance is dereferenced here, so it has to be set before this scene is built.
    user.visual.SetVisual(Players::GetActiveStarter(tournament.isFemale), CharacterSprites::Get(),
                          *CustomItems::instance, tournament.arena);
    matchup.player1Name = user.name;
    matchup.player1Record = user.record;

    const TeamCorner opponent = BuildTeam(stage, 1, kit::kBlue, !tournament.IsLiveEvent());
    const OpponentLook look{.computerNum = GameComputer::GetComputerNum(tournament), .female = tournament.isFemale};
    look.Dress(opponent.visual, tournament.arena);
    matchup.player2Name = opponent.name;
    matchup.player2Record = opponent.record;
}

void BuildTip(Object& canvas, Matchup& matchup) {
    auto overlay = kit::Overlay(canvas, "TipBox");
    auto strip = kit::Panel(overlay.content).Sized({860, 170});
    kit::Icon(strip, "ball", 110).CentredOn(Anchor::Left, {96, 4});
    matchup.tipBox = overlay;
    // The icon is 110 wide and centred at 96, so it ends at 151, and the text starts clear of it
    // at 170.
    matchup.tipText = kit::Label(strip, "", kit::kTitle).Stretched({170, 0, kit::kGapLarge, 8});
}

void BuildWayBack(Object& canvas) {
    // One SceneChanger serves both the Escape key and the back button, so both lead to the Tour
    // tab.
    auto& toMap = canvas.Add<SceneChanger>("MainUI");
    toMap.tabNum = tabEnum::Tour;
    toMap.callWhenEscapeIsPressed = true;
    const TopBar bar = BuildTopBar(canvas);
    bar.backButton.object().SetActive(true);
    bar.backButton->onClick = Bind(toMap, &SceneChanger::OnClick);
}

}  // namespace

void BuildMatchupScene() {
    const Tournament& tournament = Tournaments::InScene().GetCurrentTournament();
    auto& matchup = Scene::Create("Matchup").Add<Matchup>();
    Object& canvas = kit::ScreenCanvas();
    BuildArenaBackdrop(canvas, tournament.arena);

    // The stage is what remains between the top bar and the shelf, and the teams, bars and heading
    // are placed relative to it.
    Object& stage = kit::Group(canvas, "Stage").Stretched({0, kit::kTopBarHeight, 0, kShelfHeight});
    BuildTeams(stage, matchup, tournament);
    BuildComparison(stage, matchup);
    BuildHeading(stage, matchup);

    Object& shelf = canvas.AddChild("Powerups").Docked(Edge::Bottom, kShelfHeight);
    // The plate reaches 12 past the shelf at the sides and the bottom, so only its top edge shows
    // on the screen.
    shelf.AddChild("Plate").Stretched({-12, 0, -12, -12}).Add<kit::Plate>(kit::kNavy, 6, 4);
    BuildPowerupPicker(shelf, canvas, matchup.object());
    BuildWayBack(canvas);
    BuildTip(canvas, matchup);
}

}  // namespace dunkora
