/*
 * Draws three sheets of item cards: jersey graphics, clothing colours, and a spread of catalogue
 * items. The first two make up items on the spot, while the third picks them from the shared
 * CustomItems.
 */
#include <fmt/core.h>

#include "Sheets.h"
#include "Studio.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "scenes/figure/ItemPicture.h"

namespace dunkora {
namespace {

constexpr int kSamplesOfEachKind = 26;

void Show(Object& cell, const CustomItem& item) {
    BuildItemPicture(cell.AddChild("Card").Stretched({8, 4, 8, 20})).SetVisual(item);
}

}  // namespace

void DrawItemSheets(Studio& studio) {
    const CharacterSprites& sprites = CharacterSprites::Get();

    studio.SaveGrid("jersey-graphics", std::ssize(sprites.jerseyGraphics), 8, {190, 250}, [&](Object& cell, int i) {
        // Moves five colours on for each graphic: graphic 0 gets colours 21 and 22, graphic 1 gets
        // 26 and 27.
        const int family = (4 + i) * 5;
        Show(cell, {.type = CustomItems::JERSEY, .color = family + 1, .overlaySprite = i, .overlayColor = family + 2});
        return std::to_string(i);
    });

    studio.SaveGrid("clothing-colors", std::ssize(sprites.clothingColors), 20, {76, 84}, [&](Object& cell, int i) {
        Show(cell, {.type = CustomItems::PANTS, .color = i});
        return std::to_string(i);
    });

    studio.SaveGrid("items", CustomItems::kNumKinds * kSamplesOfEachKind, 13, {116, 124}, [&](Object& cell, int i) {
        const auto items = CustomItems::instance->GetItems(i / kSamplesOfEachKind);
        // Spreads 26 samples evenly over the kind. With 100 items, cell 27 is sample 1 of kind 1
        // and shows item 1 * 100 / 26 = 3. Multiplying first keeps the fraction from being lost; a
        // kind with fewer than 26 items repeats some.
        const CustomItem& item = items[i % kSamplesOfEachKind * items.size() / kSamplesOfEachKind];
        Show(cell, item);
        return std::to_string(item.num);
    });
}

}  // namespace dunkora
