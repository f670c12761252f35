/*
 * Fills the stats page with two panels side by side, career records and a box score, both laid out
 * from constant tables. A table row names a term, an icon and the `StatsScreen` members that are
 * to refer to its number labels. The labels start empty: this code sets the references and leaves
 * the numbers to the `StatsScreen` component.
 */
#include "core/menu/StatsScreen.h"
#include "scenes/kit/Kit.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"

namespace dunkora {
namespace {

using Field = Ref<Text> StatsScreen::*;

// One card of the career panel. `value` is a pointer to member, so the table can be constant and
// needs no screen until the card is built.
struct RecordCard {
    const char* term;
    const char* icon;
    Field value;
};

constexpr RecordCard kRecord[] = {
    {"GAMES", "ball", &StatsScreen::gamesNum},
    {"WIN RATE", "stats", &StatsScreen::winRate},
    {"WINS", "medal", &StatsScreen::wins},
    {"LOSSES", "whistle", &StatsScreen::losses},
    {"CURRENT STREAK", "flame", &StatsScreen::curStreak},
    {"BEST STREAK", "star", &StatsScreen::bestStreak},
    {"TROPHIES", "trophy", &StatsScreen::numTrophies},
    {"CHAMPIONSHIPS", "crown", &StatsScreen::numChampionships},
};

struct BoxScoreLine {
    const char* term;
    const char* icon;
    Field average;
    Field total;
};

constexpr BoxScoreLine kBoxScore[] = {
    {"POINTS", "hoop", &StatsScreen::avgPts, &StatsScreen::totPts},
    {"SHOOTING", "shooting", &StatsScreen::avgSho, &StatsScreen::totSho},
    {"THREE-POINTERS", "flame", &StatsScreen::avg3PtSho, &StatsScreen::tot3PtSho},
    {"REBOUNDS", "jump", &StatsScreen::avgReb, &StatsScreen::totReb},
    {"BLOCKS", "defense", &StatsScreen::avgBlk, &StatsScreen::totBlk},
    {"STEALS", "speed", &StatsScreen::avgSte, &StatsScreen::totSte},
    {"TIME PLAYED", "clock", &StatsScreen::avgSec, &StatsScreen::totSec},
};

constexpr Vec2 kPanelSize{604, 556};
constexpr float kLineWidth = 556;

void BuildRecord(Object& row, StatsScreen& screen) {
    auto panel = kit::Panel(row).Sized(kPanelSize);
    kit::Banner(panel, Term{"CAREER"}, 320);
    auto grid = kit::Grid(panel, 2, 12).Stretched(Insets::All(kit::kMargin));
    for (const auto& [term, icon, value] : kRecord) {
        // Two cards of 272 and the gap of 12 make 556, the same width as a line of the box score.
        auto card = kit::Card(grid).Sized({272, 104});
        kit::Icon(card, icon, 64).Anchored(Anchor::Left, {14, 3});
        kit::Label(card, Term{term}, kit::kCaption).Docked(Edge::Top, 26, {90, 14, 12, 0}).Aligned(Anchor::Left);
        // Sets the member that the row names: for WINS this is `screen.wins`. The number begins at
        // 40, just under the caption, which ends at 14 + 26.
        screen.*value = kit::Label(card, "", kit::kNumber).Stretched({90, 40, 12, 18}).Aligned(Anchor::Left);
    }
    screen.playFabId = kit::Label(panel, "", kit::kCaption).Docked(Edge::Bottom, 26, Insets::Sides(kit::kMargin, 18));
}

/// The average's column and the total's, across one line of the table.
std::pair<kit::LabelWidget, kit::LabelWidget> Columns(Object& line, const kit::Words& average, const kit::Words& total,
                                                      const kit::TextStyle& style) {
    // The average ends 164 from the right edge and the total begins 150 + `kGapSmall` from it, so
    // the two overlap if `kGapSmall` exceeds 14.
    return {kit::Label(line, average, style).Docked(Edge::Right, 120, {0, 0, 164, 0}),
            kit::Label(line, total, style).Docked(Edge::Right, 150, {0, 0, kit::kGapSmall, 0})};
}

void BuildBoxScore(Object& row, StatsScreen& screen) {
    auto panel = kit::Panel(row).Sized(kPanelSize);
    kit::Banner(panel, Term{"BOX SCORE"}, 320);
    auto table = kit::Column(panel, 6).Stretched({0, 44, 0, kit::kMargin});
    // The head uses the same `Columns` as the lines, so that its words stand over their numbers.
    // Its labels keep their words, so the result is not stored.
    Columns(table.object().AddChild("Head").Sized({kLineWidth, 28}), Term{"AVERAGE"}, Term{"TOTAL"}, kit::kCaption);
    for (const auto& [term, icon, average, total] : kBoxScore) {
        auto line = kit::Well(table).Sized({kLineWidth, 58});
        kit::Icon(line, icon, 44).Anchored(Anchor::Left, {12, 0});
        // The term ends at 68 + 204 = 272, just where the average's column begins: 556 - 164 -
        // 120. Widening one means narrowing the other.
        kit::Label(line, Term{term}).WithTextSize(23).Docked(Edge::Left, 204, {68, 0, 0, 0}).Aligned(Anchor::Left);
        const auto [averageLabel, totalLabel] = Columns(line, "", "", kit::kStrong);
        screen.*average = averageLabel.Coloured(kit::kGold);
        screen.*total = totalLabel;
    }
}

}  // namespace

void BuildStatsPage(MainMenu& menu) {
    Object& page = menu.Page(screenEnum::Stats, "STATS");
    auto& screen = page.Add<StatsScreen>();
    auto row = kit::Row(page, kit::kMargin).At({0, -kit::kGap});
    BuildRecord(row, screen);
    BuildBoxScore(row, screen);
}

}  // namespace dunkora
