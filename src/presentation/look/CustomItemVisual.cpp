/*
 * Shows one picture out of items and colours just the images that belong to it. The item's type is
 * both the index into items and the case of the switch, so items has to be in the order of the
 * kinds.
 */
#include "presentation/look/CustomItemVisual.h"

#include <utility>

#include "platform/scene/Object.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"

namespace dunkora {

void CustomItemVisual::SetVisual(const CustomItem& item) {
    // std::cmp_equal compares by value whatever the signedness, so a negative type matches no
    // index and hides every picture.
    for (std::size_t kind = 0; kind < items.size(); ++kind) items[kind]->SetActive(std::cmp_equal(kind, item.type));

    const CharacterSprites& sprites = CharacterSprites::Get();
    const Color mainColor = sprites.ClothingColor(item.color);
    const Color overlayColor = sprites.ClothingColor(item.overlayColor);
    switch (item.type) {
        case CustomItems::BALL:
            ball->color = mainColor;
            ballFill->sprite = sprites.BallFill(item.overlaySprite);
            ballFill->color = overlayColor;
            break;
        case CustomItems::JERSEY:
            jersey->color = mainColor;
            jerseyGraphics->sprite = sprites.JerseyGraphic(item.overlaySprite);
            jerseyGraphics->color = overlayColor;
            break;
        // Arm bands and pants have a single colour; the item's overlay is ignored for both.
        case CustomItems::ARM_BAND:
            for (const auto& band : armbands) band->color = mainColor;
            break;
        case CustomItems::PANTS:
            for (const auto& piece : pants) piece->color = mainColor;
            break;
        // The roles are swapped here: the main colour goes to the fill, and the overlay colour to
        // the shoe around it.
        case CustomItems::SHOES:
            leftShoe->color = overlayColor;
            leftShoeFill->color = mainColor;
            break;
        default: break;
    }
}

}  // namespace dunkora
