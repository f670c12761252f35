/*
 * Lays out the tournament as columns, one a round, with matches as pairs of boxes and lines
 * leading to the next round. Positions are fractions of the column's height, so a match sits
 * midway between the two that feed it. `TournamentView` receives the boxes' texts, the highlights
 * and the title count, and `BracketRoundLabels` the headings and dimmers. Later children lie over
 * earlier ones, so the order of building matters.
 */
#include "career/bracket/TournamentView.h"
#include "platform/render/Painter.h"
#include "scenes/main_menu/tour/TourPanels.h"

namespace dunkora {
namespace {

constexpr float kLabelHeight = 40;
constexpr float kScoreWidth = 42;
/// Left free on each side of a match, for the lines that join it to its neighbours.
constexpr float kLineRoom = 14;
constexpr float kLineWidth = 3;

struct RoundLayout {
    const char* term;
    /// From the top down, two to a match. The last is the user's.
    std::vector<int> slots;
};

/// The lines from two matches, at the rectangle's left corners, to the match that their winners play.
class Fork final : public Drawable {
    void Draw(Painter& painter, const Bounds& rect) const override {
        const Vec2 bracket[] = {rect.At(Anchor::TopLeft), rect.At(Anchor::Top), rect.At(Anchor::Bottom), rect.min};
        const Vec2 stem[] = {rect.Centre(), rect.At(Anchor::Right)};
        // Each span takes two neighbouring points, so four points give three segments: out along
        // the top, down the middle and back along the bottom.
        for (int i = 0; i < 3; ++i) painter.StrokePath({bracket + i, 2}, kLineWidth, color);
        painter.StrokePath(stem, kLineWidth, color);
    }
};

/// A bar that points to the right.
class Chevron final : public Drawable {
    void Draw(Painter& painter, const Bounds& rect) const override {
        // The tip takes the height divided by 2.5: a bar 36 high narrows over its last 14.4. The
        // bar must be at least that wide, or the outline is no longer convex, as `FillConvex`
        // needs.
        const float shoulder = rect.max.x - rect.Size().y / 2.5f;
        const Vec2 corners[] = {
            rect.min, {shoulder, rect.min.y}, rect.At(Anchor::Right), {shoulder, rect.max.y}, rect.At(Anchor::TopLeft)};
        painter.FillConvex(corners, color);
    }
};

Object& BuildHighlight(Object& slot, const char* name, Color color) {
    Object& highlight = kit::Group(slot, name);
    highlight.Add<Box>(color.Mixed(kWhite, 0.12f), 10).bottomColor = color;
    return highlight;
}

TournamentView::Slot BuildSlotTexts(Object& slot) {
    Object& scoreBox = slot.AddChild("Score").Docked(Edge::Right, kScoreWidth, Insets::All(3));
    scoreBox.Add<Box>(kit::kInk.WithAlpha(0.55f), 8);
    return {kit::Label(slot, "", kit::kStrong)
                .WithTextSize(20)
                .Stretched({10, 2, kScoreWidth + kit::kGapSmall, 2})
                .Aligned(Anchor::Left),
            kit::Label(scoreBox, "", kit::kNumber).WithTextSize(23).Stretched()};
}

// The crown is a child of the highlight, so showing or hiding `winnerHighlight` takes it along.
void BuildChampionMark(Object& slot, TournamentView& view) {
    Object& mark = BuildHighlight(slot, "WinnerHighlight", Color::Hex(0xe8a412));
    kit::Icon(mark, "crown", 38).CentredOn(Anchor::Right, {16, 4}).object().SetLocalRotation(-16);
    view.winnerHighlight = mark;
}

void BuildMatches(Object& column, int round, const std::vector<int>& slots, TournamentView& view) {
    const auto count = static_cast<float>(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool isUpper = i % 2 == 0;
        // The height between the two boxes of a match, as `i | 1` is the same for both. With 8
        // slots, i = 0 and 1 give 1 - 1/8 = 0.875, and i = 2 and 3 give 0.625.
        const float middle = 1 - static_cast<float>(i | 1) / count;
        const float bottom = isUpper ? kSlotGap / 2 : -kSlotGap / 2 - kSlotHeight;
        // The span has no height of its own: the top and bottom insets add up to -`kSlotHeight`,
        // which makes the box exactly that high.
        Object& slot = column.AddChild("Slot").Spanning({0, middle}, {1, middle},
                                                        {kLineRoom, -bottom - kSlotHeight, kLineRoom, bottom});
        slot.Add<Box>(kit::kCard, 10);
        // The user's slot is told by its number, so no number may occur twice in a round. Its
        // highlight is built before the texts, which must lie over it.
        if (slots[i] == slots.back()) {
            view.highLights[round] = BuildHighlight(slot, "Highlight", kit::kOrange);
            if (slots.size() == 2) BuildChampionMark(slot, view);
        }
        view.slots[slots[i]] = BuildSlotTexts(slot);
    }
    // Counts in slots from the bottom, two matches a step. With 8 slots the forks span 5/8 to 7/8
    // and 1/8 to 3/8, the middles of the matches they join; the final, with 2 slots, gets none.
    for (float top = count - 1; top > 2; top -= 4) {
        Object& fork = column.AddChild("Fork");
        // Reaches `kLineRoom` to both sides of the column's right edge, from this round's boxes to
        // the next round's.
        fork.Spanning({1, (top - 2) / count}, {1, top / count}, Insets::Sides(-kLineRoom, 0));
        fork.Add<Fork>().color = kit::kSlate;
    }
}

/// The cup over the final, and under it the ribbon that counts how often it has been won.
void BuildTrophy(Object& column, TournamentView& view) {
    kit::Glow(column, 210, kit::kGold.WithAlpha(0.4f)).At({0, 108});
    kit::Icon(column, "trophy", 116).At({0, 108});
    auto ribbon = kit::Column(column, 0).Named("Ribbon").At({0, -104});
    view.numWins = kit::Amount(ribbon, "medal", "", 56);
    kit::Label(ribbon, Term{"TITLES WON"}, kit::kCaption);
    view.numWinsIcon = ribbon;
}

}  // namespace

Object& BuildBracket(Object& parent, TournamentView& view) {
    // The numbers index `view.slots`: 0 to 13, each used once. The loop below reads one entry a
    // round, so `kNumRounds` must not exceed three.
    const RoundLayout rounds[] = {
        {"QUARTERFINALS", {0, 3, 6, 8, 10, 11, 12, 13}}, {"SEMIFINALS", {1, 4, 7, 9}}, {"CHAMPIONSHIP", {2, 5}}};
    constexpr float kShare = 1.f / BracketRoundLabels::kNumRounds;
    Object* finalColumn = nullptr;

    auto& labels = parent.Add<BracketRoundLabels>();
    labels.ahead = {kit::kWell, kit::kMuted};
    labels.current = {kit::kOrange, kWhite};
    labels.completed = {kit::kGreen.Mixed(kit::kWell, 0.3f), kWhite};
    labels.failed = {kit::kRed.Mixed(kit::kWell, 0.55f), kit::kWarningText};
    view.bracketRoundLabels = labels;

    for (int i = 0; i < BracketRoundLabels::kNumRounds; ++i) {
        const float left = static_cast<float>(i) * kShare;
        Object& round = parent.AddChild("Round").Spanning({left, 0}, {left + kShare, 1});
        Object& label = round.AddChild("RoundLabel").Docked(Edge::Top, kLabelHeight - 4, {kLineRoom, 2, 0, 0});
        labels.rounds[i].arrow = label.Add<Chevron>();
        labels.rounds[i].name =
            kit::Label(label, Term{rounds[i].term}, kit::kNumber).WithTextSize(22).Stretched({8, 0, kit::kMargin, 0});

        Object& column = round.AddChild("Matches").Stretched({0, kLabelHeight + 4, 0, 0});
        BuildMatches(column, i, rounds[i].slots, view);
        if (i + 1 == BracketRoundLabels::kNumRounds) BuildTrophy(column, view);
        // Built after the matches and the trophy so that it covers them; the side insets keep it
        // off the room for the lines.
        labels.rounds[i].dimmer = column.AddChild("Dimmer").Stretched(Insets::Sides(kLineRoom, 0));
        labels.rounds[i].dimmer->Add<Box>(kit::kNavy.WithAlpha(0.38f));
        finalColumn = &column;
    }
    // Over the dimmer, so that what lies here is not dimmed with the round.
    return finalColumn->AddChild("FinalSlots").Stretched(Insets::Sides(kLineRoom, 0));
}

}  // namespace dunkora
