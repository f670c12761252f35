#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace dunkora {

class CharacterSprites;
class Player;

/// One layer of a head: a sprite renderer on a figure, an image in a menu.
struct HeadLayer {
    Ref<SpriteRenderer> renderer;
    Ref<Image> image;

    void Set(const Sprite& sprite, Color color) const;
    Sprite ShownSprite() const { return renderer ? renderer->sprite : image->sprite; }
    Color ShownColor() const { return renderer ? renderer->color : image->color; }
};

/// Composes a character's head from the layers of its look.
class HeadVisual : public Component {
public:
    /// A menu head's mouth is laid out this many times too small, because `SetMouth` scales it.
    static constexpr float kMenuMouthScale = 45;

    HeadLayer hairBehind, head, headOutline, mouth, face, hair, eyes, nose, brows;
    /// A menu head has none.
    Ref<SpriteRenderer> hat;

    /// Redraws every layer. `arenaNum` decides on the holiday hat, and is 0 in the menus.
    void SetVisual(const Player& player, const CharacterSprites& sprites, int arenaNum);

    void SetHairBehind(const Sprite& sprite, Color color);
    void SetHead(const Sprite& sprite, Color color) { head.Set(sprite, color); }
    void SetHeadOutline(const Sprite& sprite, Color color) { headOutline.Set(sprite, color); }
    void SetMouth(const Sprite& sprite, Color color);
    void SetFace(const Sprite& sprite, Color color) { face.Set(sprite, color); }
    void SetHair(const Sprite& sprite, Color color) { hair.Set(sprite, color); }
    void SetEyes(const Sprite& sprite, Color color) { eyes.Set(sprite, color); }
    void SetNose(const Sprite& sprite, Color color) { nose.Set(sprite, color); }
    void SetBrows(const Sprite& sprite, Color color) { brows.Set(sprite, color); }
    void SetHat(const Sprite& sprite, Color color);
};

}  // namespace dunkora
