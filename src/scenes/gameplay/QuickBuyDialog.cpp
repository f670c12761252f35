/*
 * Builds the dialog for buying supplies during a timeout and ties it to the timeout screen in both
 * directions: the screen opens it through showHotPurchase, and the packs' callback refreshes the
 * figures on both.
 */
#include "match/breaks/TimeoutScreen.h"
#include "roster/store/HotPurchaseBox.h"
#include "scenes/gameplay/MatchPanels.h"
#include "scenes/shared/SupplyPacks.h"

namespace dunkora::gameplay {

void BuildQuickBuyDialog(Object& canvas, TimeoutScreen& screen) {
    // One margin on either side of the packs, and 160 of extra height for what lies above and
    // below the shelf. The title is empty because HotPurchaseBox gets hold of it as headingText.
    auto dialog = kit::Dialog(canvas, "HotPurchaseBox", "", kSupplyPacksSize + Vec2(2 * kit::kMargin, 160));
    auto& box = dialog.WithCloseButton().Add<HotPurchaseBox>();
    box.headingText = dialog.title;
    // Binds a plain pointer to the box, so the screen must not call this once the dialog is
    // destroyed.
    screen.showHotPurchase = std::bind_front(&HotPurchaseBox::SelectItemType, &box);

    Object& shelf = dialog.body.AddChild("Shelf").Docked(Edge::Top, kSupplyPacksSize.y, {0, kit::kGapSmall, 0, 0});
    // Type and amount are ignored, as both displays are refreshed whole. The references captured
    // here require box and screen to outlive the packs.
    box.suppliesPacks = BuildSupplyPacks(shelf, [&box, &screen](int /*type*/, int /*amount*/) {
        box.UpdateCurrencyDisplay();
        screen.UpdateSupplyAmounts();
    });

    auto foot = kit::Well(dialog.body, "Wallet").Docked(Edge::Bottom, 60, {0, 0, 0, -4});
    box.goldNum = kit::Amount(foot, "gold", "").Anchored(Anchor::Right, {-kit::kMargin, 0});
    auto stock = kit::Amount(foot, "drink", "").Anchored(Anchor::Left, {kit::kGap, 0});
    box.stockNum = stock;
    box.stockIcon = stock.icon;
    box.notEnoughGold = kit::Label(foot, Term{"NOT ENOUGH GOLD"}, kit::kNumber).Coloured(kit::kWarningText);
    // All packs share the one warning label in the wallet.
    for (const auto& pack : box.suppliesPacks) pack->notEnoughGold = box.notEnoughGold;
}

}  // namespace dunkora::gameplay
