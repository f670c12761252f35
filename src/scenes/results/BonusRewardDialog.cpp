/*
 * Builds the bonus dialog, in which a bag and a cash amount lie on the same spot as alternatives,
 * with a native ad below them. BonusReward holds the parts, while the claim button calls
 * GameResults, which in turn is given the BonusReward.
 */
#include "ads/bonus/BonusReward.h"
#include "ads/native/NativeAdHolder.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/kit/Kit.h"
#include "scenes/results/ResultsPanels.h"

namespace dunkora {

void BuildBonusReward(Object& canvas, GameResults& results) {
    auto dialog = kit::Dialog(canvas, "BonusReward", Term{"BONUS REWARD"}, {600, 480});
    auto& bonus = dialog.Add<BonusReward>();
    bonus.starParticles = kit::Sunburst(dialog.body, 360).At({0, 20});

    Object& bag = kit::Group(dialog.body, "Bag");
    kit::Icon(bag, "bag_standard", 170).At({0, 40});
    kit::Label(bag, Term{"BONUS BAG"}, kit::kStrong).Anchored(Anchor::Bottom);
    bonus.bag = bag;

    Object& cash = kit::Group(dialog.body, "Cash");
    kit::Icon(cash, "cash", 170).At({0, 40});
    bonus.cashAmount =
        kit::Label(cash, "", kit::kNumber).WithTextSize(64).Coloured(kit::kCashText).Anchored(Anchor::Bottom);
    bonus.cash = cash;

    kit::Primary(kit::ButtonRow(dialog), Term{"CLAIM"}, Bind(results, &GameResults::ClaimBonusOnClick))
        .Named("ClaimButton")
        .WithWidth(kit::kLargeButtonSize.x);
    // The native ad would have sat beneath the reward, with a button to close it.
    auto& ad = BuildNativeAdView(dialog.body, true);
    ad.object().Anchored(Anchor::Bottom, {0, -170});
    bonus.nativeAdHolder = ad;
    // Its action is bound to the ad's object, so that it closes the ad and leaves the dialog open.
    bonus.closeAdButton =
        kit::IconButton(ad.object(), "close", kit::Close(ad.object()), kit::kRed, 44).CentredOn(Anchor::TopRight);
    results.bonusReward = bonus;
}

}  // namespace dunkora
