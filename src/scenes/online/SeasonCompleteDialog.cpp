/*
 * Builds the end-of-season dialog, with the user's rank and score above and two prize cards below,
 * and a SeasonCheck on the canvas that refers to it. The rank, score and prize texts start empty
 * and the prize icons are all made at once; SeasonCompletePanel receives them, and its
 * ClaimOnClick answers the button.
 */
#include "online/league/SeasonCompletePanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/online/OnlineDialogs.h"

namespace dunkora {
namespace {

constexpr float kPrizeIconSize = 104;

void BuildResults(Object& body, SeasonCompletePanel& panel) {
    Object& box = body.AddChild("ResultsBox").Docked(Edge::Top, 210);
    kit::Sunburst(box, 300, kit::kGold.WithAlpha(0.6f)).At({-140, 0});
    kit::Icon(box, "trophy", 170).At({-140, 0});
    kit::Label(box, Term{"YOUR RANK"}, kit::kCaption).At({120, 72});
    panel.rankText = kit::Label(box, "", kit::kTitle).WithTextSize(96).Coloured(kit::kGold).WithWidth(280).At({120, 8});
    panel.scoreText = kit::Label(box, "", kit::kStrong).At({120, -68});
    panel.resultsBox = box;
}

struct PrizeCard {
    Object& picture;
    Text& amount;
};

PrizeCard BuildPrizeCard(Object& row, const Term& heading) {
    auto card = kit::Card(row).Sized({300, 140});
    // Marks the centre of the icon: half its 104 units past the gap, so that the icon's left edge
    // stands kGap from the card's.
    Object& picture = card.object().AddChild("Picture").Anchored(Anchor::Left, {kit::kGap + kPrizeIconSize / 2, 3});
    kit::Label(card, heading, kit::kCaption).At({56, 36});
    return {picture, *kit::Label(card, "", kit::kNumber).WithTextSize(48).WithWidth(160).At({56, -12})};
}

void BuildPrizes(Object& body, SeasonCompletePanel& panel) {
    auto row = kit::Row(body, kit::kMargin).Named("PrizeBox").WithHeight(140).Anchored(Anchor::Bottom);
    panel.prizeBox = row;

    const auto prize = BuildPrizeCard(row, Term{"SEASON PRIZE"});
    // The three icons lie on one spot, and the panel holds each of them so that it can show the
    // one that fits the prize. The bonus card has a gold icon only, which the panel does not need.
    panel.goldPrizeIcon = kit::Icon(prize.picture, "gold", kPrizeIconSize);
    panel.standardBagPrizeIcon = kit::Icon(prize.picture, "bag_standard", kPrizeIconSize);
    panel.premiumBagPrizeIcon = kit::Icon(prize.picture, "bag_premium", kPrizeIconSize);
    panel.prizeText = prize.amount;

    const auto bonus = BuildPrizeCard(row, Term{"SEASON BONUS"});
    kit::Icon(bonus.picture, "gold", kPrizeIconSize);
    panel.bonusPrizeText = bonus.amount;
}

}  // namespace

void BuildSeasonCompletePanel(Object& canvas) {
    auto dialog = kit::Dialog(canvas, "SeasonCompletePanel", Term{"SEASON COMPLETE"}, {740, 560});
    auto& panel = dialog.Add<SeasonCompletePanel>();
    panel.claimButton =
        kit::Primary(kit::ButtonRow(dialog), Term{"CLAIM PRIZE"}, Bind(panel, &SeasonCompletePanel::ClaimOnClick))
            .Named("ClaimButton");
    BuildResults(dialog.body, panel);
    BuildPrizes(dialog.body, panel);
    // The check goes on the canvas, because a component on the dialog would be inactive as long as
    // the dialog is hidden.
    canvas.Add<SeasonCheck>().seasonCompletePanel = dialog;
}

}  // namespace dunkora
