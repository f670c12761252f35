#include "career/bracket/TournamentView.h"
#include "career/bracket/TournamentWaitBox.h"
#include "platform/animation/Tween.h"
#include "scenes/main_menu/tour/TourPanels.h"
#include "scenes/online/LeagueWidgets.h"
#include "scenes/online/OnlineDialogs.h"

namespace dunkora {
namespace {

constexpr float kHeadingHeight = 76;
constexpr float kNameWidth = 470;
constexpr float kLiveSideWidth = 340;
/// Room for the event's name, its rules and its countdown over the last season's winners.
constexpr float kLiveSideTop = 140;
constexpr float kNoticeHeight = 84;
/// How far a notice reaches left of the final's slots, into the empty middle of the semi-finals: it is 400 wide at the
/// narrowest screens, and covers the slots whole so that none of them peeps out from behind it.
constexpr float kNoticeOverhang = 132;
/// The warning of a team without a starter stands under the final's slots, clear of every slot, where the ribbon of
/// titles won would be: a team without a starter has won no title yet. It has room there for its words on three lines
/// at the narrowest screens.
constexpr float kStarterWarningHeight = 110;
constexpr float kFadeSeconds = 0.15f;

class FadeIn final : public Component {
    void OnEnable() override {
        object().alpha = 0;
        Tween::Fade(object(), 1, kFadeSeconds).Unscaled();
    }
};

void BuildHeading(MainMenu& menu, Object& panel, TournamentView& view) {
    auto heading = kit::Card(panel, "Heading").Docked(Edge::Top, kHeadingHeight);
    heading->glossy = true;
    heading->radius = 28;
    view.headingBoxImage = heading;
    view.lightBlueColor = kit::kBlue;
    view.redColor = kit::kRed;

    auto title = kit::Row(heading, 12).WithHeight(56).Anchored(Anchor::Left, {20, 3});
    view.tLiveEventIcon = kit::Icon(title, "flame", 52);
    view.tMenIcon = kit::Icon(title, "male", 46);
    view.tWomenIcon = kit::Icon(title, "female", 46);
    view.tName = kit::Label(title, "", kit::kHeading).WithWidth(kNameWidth).Aligned(Anchor::Left);

    auto close = kit::IconButton(heading, "close", Bind(view, &TournamentView::CloseTournament), kit::kRed, 60)
                     .Named("CloseTournamentButton")
                     .Anchored(Anchor::Right, {-12, 2});
    menu.tabChanger.objectsToHideWhenNoNav.emplace_back(close.object());
}

/// They stand in the heading, but come and go with the bracket.
void BuildPrizes(Object& bracket, TournamentView& view) {
    auto prizes = kit::Row(bracket, kit::kGap).Named("Prizes").WithHeight(50).Padded(Insets::Sides(kit::kGap, 0));
    prizes.Anchored(Anchor::TopRight, {-68, kHeadingHeight - 3}).Add<Box>(kit::kInk.WithAlpha(0.7f), 25);
    view.tCashPrize = kit::Amount(prizes, "cash", "", 38);
    view.tXpPrize = kit::Amount(prizes, "xp", "", 38);
    auto gold = kit::Amount(prizes, "gold", "", 38);
    view.tGoldPrize = gold;
    view.tGoldIcon = gold;
}

/// Unplaced, and hidden.
kit::Widget<kit::Plate> BuildNotice(Object& parent, const char* name, const char* icon, Color color) {
    auto card = kit::Card(parent, name, color).Hidden();
    card->castsShadow = true;
    kit::Icon(card, icon, 56).Anchored(Anchor::Left, {kit::kGap, 3});
    return card;
}

kit::Widget<kit::Plate> BuildWarning(Object& parent, const char* name, const char* icon, const char* term) {
    auto card = BuildNotice(parent, name, icon, kit::kRed);
    kit::Label(card, Term{term}, kit::kStrong).WithTextSize(23).Stretched({84, 8, kit::kGap, 14}).Wrapped();
    return card;
}

/// They lie by or over the later rounds, which are empty whenever there is anything to say.
void BuildNotices(Object& finalSlots, TournamentView& view) {
    constexpr float kTop = kSlotGap / 2 + kSlotHeight + kit::kGapSmall;
    view.noStarterWarning = BuildWarning(finalSlots, "NoStarterWarning", "player", "SIGN A STARTER TO ENTER")
                                .Spanning({0, 0.5f}, {1, 0.5f}, {0, kTop, 0, -kTop - kStarterWarningHeight});

    auto column = kit::Column(finalSlots, kit::kGapSmall).Named("Notices").Stretched({-kNoticeOverhang, 0, 0, 0});
    view.lowAbilityWarning =
        BuildWarning(column, "LowAbilityWarning", "upgrade", "ABILITY TOO LOW").Stretched().WithHeight(kNoticeHeight);

    auto card = BuildNotice(column, "TournamentWaitBox", "clock", kit::kPurple).Stretched().WithHeight(kNoticeHeight);
    kit::Label(card, Term{"STARTS IN"}, kit::kStrong).WithTextSize(23).Anchored(Anchor::Left, {88, 3});
    view.tournamentWaitBox = card.Add<TournamentWaitBox>();
    view.tournamentWaitBox->timeText =
        kit::Label(card, "", kit::kNumber).WithTextSize(42).Sized({170, 56}).Anchored(Anchor::Right, {-kit::kGap, 3});
}

void BuildReloadingBox(Object& bracket, TournamentView& view) {
    Object& box = kit::Group(bracket, "ReloadingBox");
    box.Add<Box>(kit::kWell, 16);
    box.Add<FadeIn>();
    Tween::Rotate(kit::Icon(box, "ball", 110).At({0, 40}), -360, 0.8f).Loop().Unscaled();
    kit::Label(box, Term{"DRAWING A NEW BRACKET"}, kit::kHeading).At({0, -64});
    view.reloadingBox = box;
}

void BuildLiveEvent(MainMenu& menu, Object& box, TournamentView& view, Object& playButton) {
    view.leaderboardPanel = BuildLeaderboardPanel(menu.dialogs);
    view.leaderboardEntries = BuildLeagueTable(box).Stretched({kLiveSideWidth + kit::kGap, 0, 0, 0});

    Object& side = box.AddChild("Side").Docked(Edge::Left, kLiveSideWidth);
    auto top = kit::Column(side, 2).Anchored(Anchor::Top);
    kit::Label(top, Term{"POINT STREAK CHALLENGE"}, kit::kHeading).WithTextSize(28).WithWidth(kLiveSideWidth);
    kit::Paragraph(top, Term{"LIVE EVENT DESC"}, kLiveSideWidth, kit::kCaption).WithTextSize(19);
    BuildSeasonCountdown(top)->playButton = playButton;
    // Down to the foot of the panel from just under the event's words, however tall the screen makes the panel.
    BuildPrevWinners(side).Stretched({0, kLiveSideTop, 0, 0});

    kit::TextButton(box, Term{"LEAGUE"}, kit::kBlue, kit::Open(*view.leaderboardPanel))
        .WithIcon("leaderboard")
        .Named("LeaderboardButton")
        .Sized({200, 60})
        .Anchored(Anchor::TopRight, {-68, kHeadingHeight + 2});
}

}  // namespace

TournamentView& BuildTournamentPanel(MainMenu& menu, Object& playButton) {
    Object& root = kit::Group(menu.Tab(tabEnum::Tour), "TournamentPanel");
    root.SetActive(false);
    root.Add<FadeIn>();
    root.AddChild("Scrim").Stretched(kUnderBottomBar).Add<Box>(kit::kInk.WithAlpha(0.5f));
    auto& view = root.Add<TournamentView>();
    view.topNavBar = menu.topBar.nav;
    view.cashEffect = kit::CollectedReward("cash");
    view.xpEffect = kit::CollectedReward("xp");
    view.goldEffect = kit::CollectedReward("gold");

    Object& frame = root.AddChild("Frame").Stretched(kTourMargins);
    auto panel = kit::Panel(frame).Stretched({0, 0, kPlayButtonSize.x + kit::kGap, 0});
    BuildHeading(menu, panel, view);
    const Insets body{kit::kGap, kHeadingHeight + kit::kGapSmall, kit::kGap, 20};

    Object& bracket = panel.object().AddChild("Bracket").Stretched(body);
    view.tBracketBox = bracket;
    Object& finalSlots = BuildBracket(bracket, view);
    BuildPrizes(bracket, view);
    BuildNotices(finalSlots, view);
    BuildReloadingBox(bracket, view);

    view.tLiveEventBox = panel.object().AddChild("LiveEvent").Stretched(body);
    view.tLiveEventBox->SetActive(false);
    BuildLiveEvent(menu, *view.tLiveEventBox, view, playButton);

    const Insets abovePlayButton{0, 0, 0, kPlayButtonSize.y + 12};
    BuildLineup(menu, frame.AddChild("Lineup").Docked(Edge::Right, kPlayButtonSize.x, abovePlayButton), view);
    return view;
}

}  // namespace dunkora
