/*
 * Builds the offer to double the rewards inside an existing results box, along with the pieces
 * that show the doubled sums. The buttons, the two bubbles and the countdown are handed to a
 * DoubleRewardsBox component, while the doubled totals and the message dialog go to GameResults,
 * whose methods receive the clicks. The bubbles, the doubled rows and the dialog start out of
 * sight. The results box must come first, because its button holder and total labels are used as
 * parents and landmarks.
 */
#include "career/results/DoubleRewardsBox.h"
#include "career/results/ResultsBox.h"
#include "core/dialog/Timer.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/results/ResultsPanels.h"

namespace dunkora {
namespace {

constexpr Vec2 kBubbleSize{430, 124};
/// Above the hero's head.
constexpr Vec2 kBubblePlace{-410, 200};
// Text is centred 44 right of the middle, so with a width of 310 it runs from 104 to 414 of the
// 430. The 56-wide icon centred at 48 ends at 76, which leaves 28 between icon and text.
constexpr float kBubbleTextWidth = kBubbleSize.x - 120;

Object& BuildBubble(Object& parent, std::string name) {
    auto bubble = kit::Card(parent, std::move(name), kit::kNavy).Sized(kBubbleSize).At(kBubblePlace).Hidden();
    kit::PopsIn(bubble);
    kit::Icon(bubble, "video", 56).CentredOn(Anchor::Left, {48, 0});
    return bubble;
}

/// A green "x2" and the sum of both payments, at the end of a total's row.
Ref<Text> BuildDoubled(Object& total, std::string name, Ref<Object>& holder) {
    auto row = kit::Row(total, 6).Named(std::move(name)).WithHeight(40);
    kit::Tag(row, "x2", kit::kGreen);
    auto amount = kit::Label(row, "", kit::kNumber).WithTextSize(30).Coloured(kit::kGold);
    // The row is what gets shown or hidden, so it leaves through `holder`, while the returned
    // label takes the sum. That label is empty until someone writes to it.
    holder = row.object();
    holder->SetActive(false);
    kit::PopsIn(row);
    return amount;
}

void BuildDoubledMessage(Object& canvas, GameResults& results) {
    auto dialog = kit::Dialog(canvas, "CashDoubledMessageBox", Term{"REWARDS DOUBLED"}, {620, 420});
    kit::Sunburst(dialog.body, 320).At({0, kit::kMargin});
    kit::Icon(dialog.body, "cash", 150).At({0, 30});
    kit::Paragraph(dialog.body, Term{"REWARDS DOUBLED BODY"}, 520).Anchored(Anchor::Bottom);
    kit::Primary(kit::ButtonRow(dialog), Term{"COLLECT"}, Bind(results, &GameResults::AdMessageContinueOnClick))
        .Named("CollectDoubledButton");
    results.cashDoubledMessageBox = dialog.Hidden();
}

}  // namespace

void BuildDoubleRewards(Object& canvas, GameResults& results) {
    ResultsBox& resultsBox = *results.msgBox;
    auto holder = kit::Row(*resultsBox.claimButtonsHolder, kit::kMargin).Named("DoubleRewardsBox");
    auto& box = holder.Add<DoubleRewardsBox>();
    results.doubleRewardsBox = box;

    const kit::Action claim = Bind(results, &GameResults::ClaimOnClick);
    // Both are "ClaimButton", the way on from this screen; they are never shown together.
    box.dontDoubleButton = kit::Secondary(holder, Term{"NO THANKS"}, claim).Named("ClaimButton").WithWidth(240);
    box.doubleRewardsButton =
        kit::TextButton(holder, Term{"DOUBLE REWARDS"}, kit::kGreen, Bind(results, &GameResults::DoubleRewardsOnClick))
            .WithIcon("video")
            .Named("DoubleRewardsButton")
            .WithWidth(kit::kLargeButtonSize.x);
    box.claimButton =
        kit::Primary(holder, Term{"CLAIM"}, claim).Named("ClaimButton").WithWidth(kit::kLargeButtonSize.x);

    Object& bubble = BuildBubble(resultsBox.object(), "Bubble");
    kit::Paragraph(bubble, Term{"DOUBLE REWARDS PITCH"}, kBubbleTextWidth).CentredOn(Anchor::Centre, {44, 0});
    box.bubble = bubble;

    Object& timed = BuildBubble(resultsBox.object(), "BubbleWithTimer");
    auto lines = kit::Column(timed, 2).CentredOn(Anchor::Centre, {44, 0});
    kit::Paragraph(lines, Term{"DOUBLE REWARDS PITCH"}, kBubbleTextWidth);
    auto ends = kit::Row(lines, kit::kGapSmall).WithHeight(40);
    kit::Label(ends, Term{"OFFER ENDS IN"}, kit::kCaption);
    box.timer = kit::Countdown(ends, holder.object(), 40);
    box.bubbleWithTimer = timed;

    // The rows are found by walking up from the total labels: one parent for XP, two for cash. A
    // change to how deep these labels sit in the results box must be matched here, or the doubled
    // amount lands in the wrong object.
    Object& xpRow = *resultsBox.totalXp->object().Parent();
    Object& cashRow = *resultsBox.totalCash->object().Parent()->Parent();
    results.xpDoubledNum = BuildDoubled(xpRow, "XpDoubledBox", results.xpDoubledBox);
    results.cashDoubledNum = BuildDoubled(cashRow, "CashDoubledBox", results.cashDoubledBox);
    BuildDoubledMessage(canvas, results);
}

}  // namespace dunkora
