/*
 * Resolves each colour of a character from two sources: the user's stored palette number and the
 * built-in look. The public getters pass both to one helper, which decides between them. Saving
 * writes the numbers that those getters read.
 */
#include <span>

#include "core/model/PlayerPrefsHelper.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/Player.h"

namespace dunkora {
namespace {

constexpr char PLAYER_COLOR_SKIN_KEY[] = "PLAYER_COLOR_SKIN_";
constexpr char PLAYER_COLOR_HAIR_KEY[] = "PLAYER_COLOR_HAIR_";
constexpr char PLAYER_COLOR_BROWS_KEY[] = "PLAYER_COLOR_BROWS_";
constexpr char PLAYER_COLOR_EYES_KEY[] = "PLAYER_COLOR_EYES_";

// The look is found by opponent flag, list and `num`, whereas the stored choices are found by
// `playerPrefNum`.
const Look& LookOf(const Player& player, const CharacterSprites& sprites) {
    return sprites.GetLook(player.isP2, player.isBackup, player.isFemale, player.num);
}

// Falls back to the built-in colour for 0, for a negative number and for one past the palette's
// end. In a palette of 6, choice 5 gives `palette[5]` and choice 6 the built-in colour;
// `palette[0]` is never used. Opponents skip the stored choice, since the preference keys do not
// tell them from a roster character with the same number.
Color Choose(const Player& player, std::span<const Color> palette, int choice, Color builtIn) {
    return !player.isP2 && choice > 0 && choice < std::ssize(palette) ? palette[choice] : builtIn;
}

}  // namespace

Color Player::GetSkinToneColor(const CharacterSprites& sprites) const {
    return Choose(*this, sprites.customSkinTones, GetSkinToneColorNum(), GetDefaultSkinToneColor(sprites));
}

Color Player::GetHeadColor(const CharacterSprites& sprites) const {
    // Skin and head follow one stored choice, so a custom tone colours both alike, but their
    // built-in colours are separate.
    return Choose(*this, sprites.customSkinTones, GetSkinToneColorNum(), GetDefaultHeadColor(sprites));
}

Color Player::GetHairColor(const CharacterSprites& sprites) const {
    return Choose(*this, sprites.customHairColors, GetHairColorNum(), GetDefaultHairColor(sprites));
}

Color Player::GetBrowsColor(const CharacterSprites& sprites) const {
    // Brows share the hair palette yet have a number of their own, so they can differ from the
    // hair.
    return Choose(*this, sprites.customHairColors, GetBrowsColorNum(), GetDefaultBrowsColor(sprites));
}

Color Player::GetEyesColor(const CharacterSprites& sprites) const {
    return Choose(*this, sprites.customEyesColors, GetEyesColorNum(), GetDefaultEyesColor(sprites));
}

Color Player::GetDefaultSkinToneColor(const CharacterSprites& sprites) const {
    return LookOf(*this, sprites).skinTone;
}

Color Player::GetDefaultHeadColor(const CharacterSprites& sprites) const {
    return LookOf(*this, sprites).headColor;
}

Color Player::GetDefaultHairColor(const CharacterSprites& sprites) const {
    return LookOf(*this, sprites).hairColor;
}

Color Player::GetDefaultBrowsColor(const CharacterSprites& sprites) const {
    return LookOf(*this, sprites).browsColor;
}

Color Player::GetDefaultEyesColor(const CharacterSprites& sprites) const {
    return LookOf(*this, sprites).eyesColor;
}

int Player::GetSkinToneColorNum() const {
    return PlayerPrefsHelper::GetInt(Key(PLAYER_COLOR_SKIN_KEY));
}

int Player::GetHairColorNum() const {
    return PlayerPrefsHelper::GetInt(Key(PLAYER_COLOR_HAIR_KEY));
}

int Player::GetBrowsColorNum() const {
    return PlayerPrefsHelper::GetInt(Key(PLAYER_COLOR_BROWS_KEY));
}

int Player::GetEyesColorNum() const {
    return PlayerPrefsHelper::GetInt(Key(PLAYER_COLOR_EYES_KEY));
}

void Player::SaveCustomColors(int skin, int hair, int brows, int eyes) const {
    PlayerPrefsHelper::SetInt(Key(PLAYER_COLOR_SKIN_KEY), skin, kMirrored);
    PlayerPrefsHelper::SetInt(Key(PLAYER_COLOR_HAIR_KEY), hair, kMirrored);
    PlayerPrefsHelper::SetInt(Key(PLAYER_COLOR_BROWS_KEY), brows, kMirrored);
    PlayerPrefsHelper::SetInt(Key(PLAYER_COLOR_EYES_KEY), eyes, kMirrored);
    // Comes after all four writes, so that screens reading the colours again find the complete new
    // set.
    RefreshScreens();
}

}  // namespace dunkora
