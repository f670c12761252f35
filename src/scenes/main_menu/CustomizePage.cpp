/*
 * Builds the page for dressing the player: a model on the left, and item tabs over a scrolling
 * wardrobe on the right. One CustomItemDisplay ties them together, so it is added before either
 * half, which then fill in its fields and bind clicks to it. Slots are not built here; the display
 * receives BuildSlot as a template to make them with.
 */
#include "roster/bags/CustomItemDisplay.h"
#include "roster/bags/ItemLooks.h"
#include "scenes/figure/Figure.h"
#include "scenes/main_menu/MainMenu.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/main_menu/ShopWidgets.h"

namespace dunkora {
namespace {

constexpr Vec2 kSize{1232, 604};
constexpr float kModelWidth = 300;
constexpr float kTabsHeight = 68;
constexpr Vec2 kSlotSpacing{178, 166};

void BuildModel(Object& page, CustomItemDisplay& display) {
    auto panel = kit::Panel(page, "Model").Docked(Edge::Left, kModelWidth);
    auto stage = kit::Well(panel, "Stage").Stretched({14, 14, 14, 150});
    kit::Glow(stage, 340, kit::kBlue.WithAlpha(0.6f));
    const Figure figure = BuildMenuFigure(stage.object().AddChild("Floor").Anchored(Anchor::Bottom, {-14, 28}));
    figure.root.Scaled(122);
    display.model = figure.visual;

    display.ownedCount = kit::Label(panel, "", kit::kNumber).WithTextSize(40).Anchored(Anchor::Bottom, {0, 90});
    kit::Label(panel, Term{"WARDROBE DESC"}, kit::kCaption).Docked(Edge::Bottom, 60, Insets::Sides(20, 26)).Wrapped();
}

void BuildSlot(Object& slot) {
    slot.name = "Slot";
    // The spacing runs from the start of one slot to the start of the next. A slot is 8 less each
    // way, 170 by 158, which leaves the gap between neighbours.
    kit::Well(slot.Sized(kSlotSpacing - kit::kGapSmall)).Stretched(Insets::All(2));
    BuildWardrobeCard(slot);
}

void BuildWardrobe(Object& side, CustomItemDisplay& display) {
    std::vector<kit::TabEntry> tabs;
    // Tabs appear in the order of `kItemLooks`.
    for (const ItemLook& look : kItemLooks) tabs.push_back({look.icon, Term{look.nameTerm}});
    // The callback holds a bare pointer to the display, so the display has to live as long as the
    // tabs. Both belong to the same page.
    display.tabDisplayer = kit::TabStrip(side, tabs, std::bind_front(&CustomItemDisplay::TypeOnClick, &display))
                               .Docked(Edge::Top, kTabsHeight);

    auto panel = kit::Panel(side).Stretched({0, kTabsHeight + kit::kGapSmall, 0, 0});
    // The window measures a whole number of slots, so no column or row is cut off at rest. It uses
    // the same spacing that the display is given below; change them together.
    const Vec2 window = kSlotSpacing * Vec2(CustomItemDisplay::kColumns, CustomItemDisplay::kMinRows);
    Object& list = panel.object().AddChild("Wardrobe").Sized(window).At({0, 4});
    display.scrollRect = ScrollView::AddTo(list, ScrollView::Axes::Vertical);
    display.slotSpacing = kSlotSpacing;
    display.slotTemplate = BuildSlot;
}

}  // namespace

void BuildCustomizePage(MainMenu& menu) {
    Object& page = menu.Page(screenEnum::Customize, "CUSTOMIZE").AddChild("Customize").Sized(kSize);
    auto& display = page.Add<CustomItemDisplay>();
    BuildModel(page, display);
    // The inset of 300 + 16 clears the model panel and leaves 916 of the page's 1232 for the
    // wardrobe.
    BuildWardrobe(page.AddChild("Items").Stretched({kModelWidth + kit::kGap, 0, 0, 0}), display);
}

}  // namespace dunkora
