/*
 * Dresses a whole figure: the ball and the head go to their own visuals, and the skin, jersey,
 * armbands, pants and shoes are painted here. Items hold colours as numbers, which `ClothingColor`
 * turns into real ones. `SetVisual` repaints all of this, so other clothes must be put on with the
 * single setters after it, as `Dress` in Uniform.cpp does.
 */
#include "presentation/look/PlayerVisual.h"

#include "presentation/look/BallVisual.h"
#include "presentation/look/HeadVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Player.h"

namespace dunkora {

void PlayerVisual::SetVisual(const Player& player, const CharacterSprites& sprites, const CustomItems& items,
                             int arenaNum) {
    ballVisual->SetVisual(sprites, items);
    headVisual->SetVisual(player, sprites, arenaNum);
    SetSkinTone(player.GetSkinToneColor(sprites));
    SetJerseySprite(player.isFemale ? sprites.jerseyFemale : sprites.jersey);

    // Jersey, shoes, armbands and pants must each have an active item by now, since the pointers
    // are followed without a test.
    const CustomItem& jerseyItem = *items.GetActiveItem(CustomItems::JERSEY);
    const CustomItem& shoesItem = *items.GetActiveItem(CustomItems::SHOES);
    SetJerseyColor(sprites.ClothingColor(jerseyItem.color));
    SetJerseyGraphicsSprite(sprites.JerseyGraphic(jerseyItem.overlaySprite));
    SetJerseyGraphicsColor(sprites.ClothingColor(jerseyItem.overlayColor));
    SetArmBandColor(sprites.ClothingColor(items.GetActiveItem(CustomItems::ARM_BAND)->color));
    SetPantsColor(sprites.ClothingColor(items.GetActiveItem(CustomItems::PANTS)->color));
    SetShoesColor(sprites.ClothingColor(shoesItem.overlayColor));
    SetShoesFillColor(sprites.ClothingColor(shoesItem.color));
}

void PlayerVisual::SetSkinTone(Color color) {
    for (const auto& piece : skin) piece->color = color;
}

void PlayerVisual::SetArmBandColor(Color color) {
    for (const auto& piece : armbands) piece->color = color;
}

void PlayerVisual::SetPantsColor(Color color) {
    for (const auto& piece : pants) piece->color = color;
}

}  // namespace dunkora
