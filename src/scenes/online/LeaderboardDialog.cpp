/*
 * Builds the league board: a side column with tabs, trophy and last season's winners, and a main
 * column for the table or the note about friends. LeaderboardPanel gets both season headers, the
 * table and the note, which overlap in the same area, and the tabs and season buttons call its
 * ShowGlobal and ShowFriends. The headers must exist before their buttons are looked up by name
 * and paired.
 */
#include "online/league/LeaderboardPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/LeagueWidgets.h"
#include "scenes/online/OnlineDialogs.h"

namespace dunkora {
namespace {

// Also the width of the season button and, as a literal 330, of the panel made by
// BuildPrevWinners; change them together.
constexpr float kSideWidth = 330;
constexpr float kTabsHeight = 64;
constexpr float kHeaderHeight = 48;
constexpr Insets kMainColumn{kSideWidth + kit::kMargin, 0, 0, 0};

/// A season's heading over the table, and the button in the side column that leads to the other season.
Object& BuildSeasonHeader(Object& body, LeaderboardPanel& panel, bool prevVersion) {
    Object& header = kit::Group(body, prevVersion ? "PrevSeasonHeader" : "CurSeasonHeader");
    Object& line = header.AddChild("Line").Docked(Edge::Top, kHeaderHeight, kMainColumn);
    const Term thisSeason{"THIS SEASON"};
    const Term lastSeason{"LAST SEASON"};
    kit::Label(line, prevVersion ? lastSeason : thisSeason, kit::kHeading)
        .WithTextSize(32)
        .Anchored(Anchor::Left, {kit::kGapSmall, 0});
    if (!prevVersion) BuildSeasonCountdown(line).Anchored(Anchor::Right);

    // The button asks for the season this header does not show: the current one calls
    // ShowGlobal(true), the previous one ShowGlobal(false). BuildLeaderboardPanel finds both
    // buttons by the names given here, so a rename has to be made in both places.
    kit::Secondary(header, prevVersion ? thisSeason : lastSeason,
                   Bind(panel, &LeaderboardPanel::ShowGlobal, !prevVersion))
        .WithIcon(prevVersion ? "back" : "clock")
        .Named(prevVersion ? "CurSeasonButton" : "PrevSeasonButton")
        .Sized({kSideWidth, 72})
        .Anchored(Anchor::BottomLeft);
    return header;
}

void BuildSideColumn(Object& body, LeaderboardPanel& panel) {
    Object& side = body.AddChild("Side").Docked(Edge::Left, kSideWidth);
    // Tab 0 asks for the current season, even when last season was on view.
    panel.tabs = kit::TabStrip(side, {{"", Term{"LEAGUE"}}, {"", Term{"FRIENDS"}}}, [&panel](int tab) {
                     tab == 0 ? panel.ShowGlobal(false) : panel.ShowFriends();
                 }).Docked(Edge::Top, kTabsHeight);
    kit::Glow(side, 220, kit::kGold.WithAlpha(0.35f)).CentredOn(Anchor::Top, {0, -146});
    kit::Icon(side, "trophy", 124).CentredOn(Anchor::Top, {0, -146});
    // Lifted by the 72 units of the season button, which stands in the same corner but belongs to
    // the header.
    BuildPrevWinners(side).Anchored(Anchor::Bottom, {0, 72 + kit::kGap});
}

}  // namespace

Object& BuildLeaderboardPanel(Object& canvas) {
    auto dialog = kit::Dialog(canvas, "LeaderboardPanel", "", {1080, 620}).WithCloseButton();
    auto& panel = dialog.Add<LeaderboardPanel>();
    panel.leagueNumText = dialog.title;

    BuildSideColumn(dialog.body, panel);
    panel.curSeasonHeader = BuildSeasonHeader(dialog.body, panel, false);
    panel.prevSeasonHeader = BuildSeasonHeader(dialog.body, panel, true);
    // Each season's button stands where the other's was, so a person may press it again at once to go back.
    Control::PairAsSwitch(*panel.curSeasonHeader->FindChild("PrevSeasonButton")->Get<Button>(),
                          *panel.prevSeasonHeader->FindChild("CurSeasonButton")->Get<Button>());

    auto table = BuildLeagueTable(dialog.body).Stretched({kMainColumn.left, kHeaderHeight + kit::kGapSmall, 0, 0});
    panel.leaderboardEntries = table;
    panel.scrollRect = table.object().GetInChildren<ScrollView>();

    auto friends = kit::Well(dialog.body, "FriendsNote").Stretched(kMainColumn);
    kit::Icon(friends, "tab_two_player", 128).At({0, 70});
    kit::Paragraph(friends, Term{"NO FRIENDS"}, 500).Coloured(kit::kMuted).At({0, -60});
    panel.friendsNote = friends;
    return dialog;
}

}  // namespace dunkora
