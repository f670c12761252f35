#pragma once

#include <vector>

#include "platform/render/SpriteRenderer.h"

namespace dunkora {

class BallVisual;
class CharacterSprites;
class CustomItems;
class HeadVisual;
class Player;

/// Composes a whole character. It keeps no state: a single setter's change lasts until the next `SetVisual`.
class PlayerVisual : public Component {
public:
    Ref<BallVisual> ballVisual;
    Ref<HeadVisual> headVisual;
    std::vector<Ref<SpriteRenderer>> skin;
    Ref<SpriteRenderer> jersey, jerseyGraphics;
    std::vector<Ref<SpriteRenderer>> armbands, pants;
    Ref<SpriteRenderer> leftShoe, rightShoe, leftShoeFill, rightShoeFill;

    /// Draws `player`, even an opponent, in the user's equipped items. `arenaNum` is 0 in the menus.
    void SetVisual(const Player& player, const CharacterSprites& sprites, const CustomItems& items, int arenaNum);

    void SetSkinTone(Color color);
    void SetJerseySprite(const Sprite& sprite) { jersey->sprite = sprite; }
    void SetJerseyColor(Color color) { jersey->color = color; }
    void SetJerseyGraphicsSprite(const Sprite& sprite) { jerseyGraphics->sprite = sprite; }
    void SetJerseyGraphicsColor(Color color) { jerseyGraphics->color = color; }
    void SetArmBandColor(Color color);
    void SetPantsColor(Color color);
    /// Takes a shoe item's overlay colour; the fill takes its main colour.
    void SetShoesColor(Color color) { leftShoe->color = rightShoe->color = color; }
    void SetShoesFillColor(Color color) { leftShoeFill->color = rightShoeFill->color = color; }
};

}  // namespace dunkora
