/*
 * Builds a row of cards, one for each entry in `kPackSizes`. Each card carries a `SuppliesPack`
 * that gets its amount and base price from the table, along with the labels, icon and button it
 * works with. The buy button calls `SuppliesPack::BuyPack`, and the caller's `onBought` is set on
 * every pack.
 */
#include "scenes/shared/SupplyPacks.h"

#include "presentation/effects/Heap.h"
#include "scenes/kit/Kit.h"
#include "scenes/shared/HintArrows.h"

namespace dunkora {
namespace {

// `iconsShown` only sizes the picture: the pack of 30 shows 5 icons. For each unit of base price
// the packs give 5, 6 and 7.5.
struct PackSize {
    const char* titleTerm;
    int amount;
    int basePrice;
    int iconsShown;
    Color glow;
};

/// A new user can afford the first two.
constexpr PackSize kPackSizes[] = {
    {"SMALL PACK", 5, 1, 1, kit::kBlue}, {"TEAM PACK", 12, 2, 3, kit::kPurple}, {"SEASON PACK", 30, 4, 5, kit::kGold}};

SuppliesPack& BuildPack(Object& row, int index) {
    const PackSize& size = kPackSizes[index];
    auto card = kit::Card(row, "Pack").WithHeight(kSupplyPacksSize.y);
    auto& pack = card.Add<SuppliesPack>();
    pack.amount = size.amount;
    pack.basePrice = size.basePrice;

    kit::Label(card, Term{size.titleTerm}, kit::kHeading).WithTextSize(32).Docked(Edge::Top, 44, Insets::All(10));
    auto stage = kit::Well(card, "Stage").Stretched({14, 58, 14, 100});
    kit::Glow(stage, 200, size.glow.WithAlpha(0.75f)).At({0, 14});
    pack.picture = stage.object().AddChild("Heap").Sized({128, 128}).At({0, 20}).Add<Heap>();
    pack.picture->count = size.iconsShown;
    pack.desc = kit::Label(stage, "", kit::kNumber).WithTextSize(28).Docked(Edge::Bottom, 40, Insets::Sides(8, 4));
    pack.desc->SetModifier([&pack](std::string& text) { pack.OnModifyDescLocalization(text); });

    auto buy = kit::PriceButton(card, "gold", "", Bind(pack, &SuppliesPack::BuyPack))
                   .Named("BuyPack" + std::to_string(index))
                   .Docked(Edge::Bottom, 72, Insets::Sides(14, 18));
    pack.buyButton = buy;
    pack.priceText = buy.label;
    // Found by name, so this depends on the price button calling its icon "Icon".
    pack.priceIcon = buy.content.FindChild("Icon");
    pack.hintArrow = BuildShortHintArrow(buy, Anchor::Bottom);
    return pack;
}

}  // namespace

std::vector<Ref<SuppliesPack>> BuildSupplyPacks(Object& parent, const std::function<void(int, int)>& onBought) {
    auto row = kit::Row(parent).Stretched().Shared();
    std::vector<Ref<SuppliesPack>> packs;
    // `emplace_back` returns the new reference, so the callback is set on the pack just built.
    for (int i = 0; i < std::ssize(kPackSizes); ++i) packs.emplace_back(BuildPack(row, i))->onBought = onBought;
    return packs;
}

}  // namespace dunkora
