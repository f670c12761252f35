/*
 * Builds the pieces of the league display: the scrolling table with the user's own row, last
 * season's podium and the season countdown. Table and podium share BuildRow and BuildEmptyStates,
 * and both hand their parts to a LeaderboardEntries, so the two can be filled in the same way.
 * Rows are made up front, empty and switched off, so none shows until it is activated.
 */
#include "scenes/online/LeagueWidgets.h"

#include "online/league/LeaderboardEntry.h"
#include "online/league/LeaderboardPanel.h"
#include "online/model/PlayFabLeaderboard.h"
#include "platform/animation/Tween.h"
#include "scenes/kit/Kit.h"

namespace dunkora {
namespace {

constexpr float kRowHeight = 54;
constexpr float kRowGap = 6;
constexpr float kRankWidth = 64;
constexpr float kScoreWidth = 52;
constexpr float kSpinSeconds = 1.2f;

// Makes one inactive row, with empty texts for the rank, name and score. With marksUser it also
// makes the user's tag; without it currentUserMark is not set here, as in the podium's rows.
LeaderboardEntry& BuildRow(Object& parent, bool marksUser) {
    Object& root = parent.AddChild("LeaderboardEntry").Docked(Edge::Top, kRowHeight);
    root.SetActive(false);
    auto& entry = root.Add<LeaderboardEntry>();
    root.Add<Button>(Bind(entry, &LeaderboardEntry::OnClick));
    entry.bg = root.Add<Box>(kit::kCard, 14);
    entry.bgColor = kit::kCard;
    entry.bgColorCurrentUser = kit::kBlue.Mixed(kit::kCard, 0.25f);

    Object& rank = root.AddChild("Rank").Sized({kRankWidth, 40}).Anchored(Anchor::Left, {kit::kGapSmall, 0});
    auto& badge = rank.Add<Box>(kWhite, 12);
    badge.borderWidth = 3;
    badge.borderColor = kit::kInk;
    entry.rankHolder = badge;
    entry.rankNum = kit::Label(rank, "", {Font::Italic, 26, kit::kInk}).Stretched(Insets::Sides(6, 2));

    // The name must end before the tag and the score. With the tag its right inset is 52 + 68 =
    // 120 plus kMargin, without it 52 plus kMargin.
    const float tagRoom = marksUser ? 68 : 0;
    entry.displayName = kit::Label(root, "", kit::kStrong)
                            .Stretched({kRankWidth + 22, 4, kScoreWidth + kit::kMargin + tagRoom, 4})
                            .Aligned(Anchor::Left);
    if (marksUser) {
        entry.currentUserMark =
            kit::Tag(root, Term{"YOUR ROW"}, kit::kOrange).Anchored(Anchor::Right, {-kScoreWidth - kit::kMargin, 0});
    }
    entry.statAmount = kit::Label(root, "", kit::kNumber)
                           .Docked(Edge::Right, kScoreWidth, {0, 4, kit::kGap, 4})
                           .Aligned(Anchor::Right);
    return entry;
}

/// The spinner and the note, in the middle of `well`.
void BuildEmptyStates(Object& well, LeaderboardEntries& table) {
    auto spinner = kit::Icon(well, "ball", 64).Named("LoadingIcon");
    // A full turn ends where it began, so the loop shows no jump. Unscaled time keeps it turning
    // while game time is stopped.
    Tween::Rotate(spinner, -360, kSpinSeconds).Loop().Unscaled();
    table.loadingIcon = spinner;
    table.note =
        kit::Label(well, "", kit::kBody).Coloured(kit::kMuted).Stretched(Insets::All(kit::kMargin)).Wrapped().Hidden();
}

}  // namespace

kit::Widget<LeaderboardEntries> BuildLeagueTable(Object& parent) {
    Object& root = kit::Group(parent, "LeagueTable");
    auto& table = root.Add<LeaderboardEntries>();

    // Leaves the bottom 54 units plus a small gap free for the own-rank well, which is docked
    // there.
    auto well = kit::Well(root).Stretched({0, 0, 0, kRowHeight + kit::kGapSmall});
    auto list = kit::ScrollList(well, Layout::Flow::Column, kRowGap).Stretched(Insets::All(kit::kGapSmall));
    for (int i = 0; i < PlayFabLeaderboard::kTopListSize; ++i)
        table.entries.emplace_back(BuildRow(list->Content(), true));
    BuildEmptyStates(well, table);

    auto ownRank = kit::Well(root, "OwnRank").Docked(Edge::Bottom, kRowHeight);
    auto hint = kit::Label(ownRank, Term{"NOT RANKED"}, kit::kCaption).Stretched(Insets::Sides(kit::kGap, 4));
    table.unrankedNote = hint.Hidden();
    // Kept apart from table.entries: this row is for the user's own rank, and lies in the same
    // well as the note for an unranked user.
    table.currentUserEntry = BuildRow(ownRank, true);
    return {root, table};
}

Object& BuildPrevWinners(Object& parent) {
    Object& root = parent.AddChild("PrevWinnersPanel").Sized({330, 230});
    // The component sits on the root and not on the board, so that hiding the board leaves it
    // active.
    auto& panel = root.Add<PrevWinnersPanel>();
    Object& board = kit::Group(root, "Board");
    auto& podium = board.Add<LeaderboardEntries>();
    panel.board = board;
    panel.leaderboardEntries = podium;

    kit::Label(board, Term{"LAST SEASON'S WINNERS"}, kit::kCaption).Docked(Edge::Top, 32);
    auto well = kit::Well(board).Stretched({0, 40, 0, 0});
    auto rows = kit::Column(well, kRowGap).Stretched(Insets::All(kit::kGapSmall)).Aligned(Anchor::Top);
    // Three rows take 3 * 54 + 2 * 6 = 174 units of the well's 230 - 40 = 190, which leaves 16 for
    // the insets above and below.
    for (int i = 0; i < PlayFabLeaderboard::kPodiumSize; ++i) podium.entries.emplace_back(BuildRow(rows, false));
    BuildEmptyStates(well, podium);
    return root;
}

kit::Widget<TimeUntilLeaderboardReset> BuildSeasonCountdown(Object& parent) {
    auto row = kit::Row(parent, kit::kGapSmall).Named("SeasonCountdown").WithHeight(40);
    auto& countdown = row.Add<TimeUntilLeaderboardReset>();
    countdown.objectToShowWhenLeaderboardIsOver = kit::Tag(row, Term{"SEASON OVER"}, kit::kRed).Hidden();
    countdown.label = kit::Label(row, "", kit::kCaption);
    countdown.days = kit::Label(row, "", kit::kStrong).Coloured(kit::kGold);
    // A fixed width, or the whole line would twitch as the digits change.
    countdown.hrMinSec = kit::Label(row, "", kit::kStrong).Coloured(kit::kGold).WithWidth(116).Aligned(Anchor::Left);
    return {row, countdown};
}

}  // namespace dunkora
