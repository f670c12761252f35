/*
 * Builds the tab where supplies are bought: a row of kind buttons, a description of the chosen
 * kind and a shelf of packs. The `SuppliesScreen` on the shop's root receives the clicks and the
 * purchase callback, and holds the references through which the picture, name and text can change.
 */
#include "roster/store/SuppliesScreen.h"
#include "roster/store/SupplyLooks.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/main_menu/ShopWidgets.h"
#include "scenes/shared/SupplyPacks.h"

namespace dunkora {
namespace {

constexpr float kStockWidth = 64;
constexpr float kAboutWidth = 248;

void BuildKindButton(Object& row, SuppliesScreen& screen, const SupplyLook& look) {
    // The room at the right keeps the name clear of the stock count, which is 64 wide and 14 from
    // the edge.
    auto button = KindButton(row, look.icon, look.nameTerm, kStockWidth + kit::kMargin,
                             Bind(screen, &SuppliesScreen::TypeOnClick, look.kind))
                      .Named("SupplyKind" + std::to_string(look.kind));
    auto stock = kit::Well(button.face, "Stock").Sized({kStockWidth, 46}).Anchored(Anchor::Right, {-14, 0});
    // Clicks on the count must reach the kind button beneath it.
    stock->blocksPointer = false;
    screen.typeButtons[look.kind] = {button.plate, kit::Label(stock, "", kit::kStrong).Stretched(Insets::Sides(6, 0))};
    if (look.kind == Supplies::DRINK) screen.drinkExclamationIcon = kit::Badge(button, "!");
}

void BuildAbout(Object& panel, SuppliesScreen& screen) {
    Object& about = panel.AddChild("About").Docked(Edge::Left, kAboutWidth, Insets::All(kit::kMargin));
    kit::Sunburst(about, 230, kit::kBlue.WithAlpha(0.7f)).CentredOn(Anchor::Top, {0, -84});
    // Centred 80 below the top and 148 high, the picture ends at 154; the name takes 164 to 212,
    // and the description starts at 218.
    screen.typePicture = kit::Icon(about, "drink", 148).CentredOn(Anchor::Top, {0, -80});
    screen.typeName = kit::Label(about, "", kit::kHeading).Docked(Edge::Top, 48, {0, 164, 0, 0});
    screen.typeUseDesc = kit::Label(about, "")
                             .WithTextSize(22)
                             .Coloured(kit::kMuted)
                             .Stretched({0, 218, 0, 0})
                             .Wrapped()
                             .Aligned(Anchor::Top);
}

}  // namespace

void BuildSuppliesTab(MainMenu& menu) {
    const ShopFrame shop = BuildShopFrame(menu.Tab(tabEnum::Supplies));
    auto& screen = shop.root.Add<SuppliesScreen>();
    screen.topNavBar = menu.topBar.nav;
    screen.selectedTypeColor = kit::kOrange;
    screen.unselectedTypeColor = kit::kCard;

    for (const SupplyLook& look : kSuppliesOnSale) BuildKindButton(shop.kinds, screen, look);
    BuildAbout(shop.panel, screen);
    Object& shelf = shop.panel.AddChild("Shelf").Sized(kSupplyPacksSize).Anchored(Anchor::Right, {-kit::kMargin, 4});
    // The callback holds a plain pointer to the screen, so it must not be called after the screen
    // is gone.
    screen.suppliesPacks = BuildSupplyPacks(shelf, std::bind_front(&SuppliesScreen::PackWasBought, &screen));
}

}  // namespace dunkora
