/*
 * Turns a player's look into sprites and colours, layer by layer, for figures and menu heads
 * alike. HeadLayer::Set hides which of the two draws a layer, while the setters for the hair
 * behind, the mouth and the hat deal with what differs between them. The hat comes last because it
 * can take the hair away again.
 */
#include "presentation/look/HeadVisual.h"

#include "platform/scene/Object.h"
#include "presentation/look/HolidayItem.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/Player.h"

namespace dunkora {
namespace {

constexpr int kFirstChristmasArena = 57;
constexpr int kLastChristmasArena = 60;
/// A mouth of this width, in pixels, is shown at half the scale of any other.
constexpr float kHalfScaleMouthWidth = 128;

CharacterSprites::Hat HatFor(int arenaNum) {
    // Both ends count, so arenas 57 to 60 are festive at Christmas, and the menus' arena 0 never
    // is.
    const bool festive = arenaNum >= kFirstChristmasArena && arenaNum <= kLastChristmasArena &&
                         HolidayItem::GetCurrentHoliday() == HolidayType::Christmas;
    return festive ? CharacterSprites::kHolidayHat : CharacterSprites::kEverydayHat;
}

/// Only the first men's cuts are short enough.
bool HairFitsUnderHat(const Player& player) {
    return player.num == 0 && !player.isBackup && !player.isFemale;
}

}  // namespace

void HeadLayer::Set(const Sprite& sprite, Color color) const {
    // A layer needs one of the two, and the renderer wins if both are set.
    if (renderer) {
        renderer->sprite = sprite;
        renderer->color = color;
    } else {
        image->sprite = sprite;
        image->color = color;
    }
}

void HeadVisual::SetVisual(const Player& player, const CharacterSprites& sprites, int arenaNum) {
    const Look& look = sprites.GetLook(player.isP2, player.isBackup, player.isFemale, player.num);
    const Color headColor = player.GetHeadColor(sprites);
    const Color hairColor = player.GetHairColor(sprites);

    SetHairBehind(look.hairBehind, hairColor);
    SetHead(look.head, headColor);
    SetHeadOutline(look.headOutline, kWhite);
    SetMouth(look.mouth, look.mouthColor);
    SetFace(look.face, headColor);
    SetHair(look.hair, hairColor);
    SetEyes(look.eyes, player.GetEyesColor(sprites));
    SetNose(look.nose, kWhite);
    SetBrows(look.brows, player.GetBrowsColor(sprites));

    const Sprite& hatSprite = sprites.hats.at(HatFor(arenaNum));
    SetHat(hatSprite, kWhite);
    // Has to follow the SetHair call above, which would bring the hair back. An empty hat sprite
    // leaves the hair on, and the hair behind the head stays either way.
    if (hatSprite && !HairFitsUnderHat(player)) SetHair({}, kWhite);
}

void HeadVisual::SetHairBehind(const Sprite& sprite, Color color) {
    // In a menu a look without hair behind gets a clear colour, so that the empty image shows
    // nothing. A renderer keeps the hair colour even then.
    hairBehind.Set(sprite, sprite || hairBehind.renderer ? color : kClear);
}

void HeadVisual::SetMouth(const Sprite& sprite, Color color) {
    mouth.Set(sprite, color);
    if (mouth.renderer) return;
    // A sprite 128 pixels wide gets a scale of 45 / 2 = 22.5, and any other width gets 45.
    mouth.image->object().SetLocalScale(kMenuMouthScale / (sprite.Size().x == kHalfScaleMouthWidth ? 2.f : 1.f));
}

void HeadVisual::SetHat(const Sprite& sprite, Color color) {
    if (!hat) return;
    hat->sprite = sprite;
    hat->color = color;
}

}  // namespace dunkora
