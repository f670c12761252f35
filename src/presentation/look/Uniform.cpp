/*
 * Dresses the figures who do not wear the user's items: both sides of a two-person game, and the
 * computer's players. Both ways end in the free `Dress`, which paints a full figure and then lays
 * the uniform over it. An opponent's face, jersey, trim and shoes follow from its number by
 * remainders, so the same number gives the same figure wherever it is drawn.
 */
#include "presentation/look/Uniform.h"

#include "presentation/look/PlayerVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Player.h"

namespace dunkora {
namespace {

constexpr int kGreenLook = 14;
constexpr int kPinkLook = 2;
constexpr Uniform kGreenUniform{.graphic = 0, .graphicColor = 11, .jersey = 0, .armband = 0, .pants = 1};
constexpr Uniform kPinkUniform{.graphic = 0, .graphicColor = 11, .jersey = 12, .armband = 12, .pants = 1};

constexpr int kScrimmageLook = 14;
constexpr int kScrimmageJersey = 5;
constexpr int kScrimmageShoes = 0;
constexpr int kFirstOpponentLook = 38;
constexpr int kBackupLookStep = 3;
constexpr int kOddJerseyOffset = 2;
constexpr int kEvenJerseyOffset = 23;
constexpr int kNeutralColor = 4;

/// Trims the jersey in one of three ways, so that opponents in the same jersey still differ.
Uniform UniformAround(const CustomItem& jersey, std::size_t computerNum) {
    Uniform uniform{jersey.overlaySprite, jersey.overlayColor, jersey.color, kNeutralColor, kNeutralColor};
    // Number 9 divides by 3, so its armbands match the jersey and its pants stay neutral. Number 7
    // is odd: armbands in the overlay colour, pants in the jersey's. Number 8 keeps neutral
    // armbands and takes pants in the overlay colour.
    if (computerNum % 3 == 0) {
        uniform.armband = jersey.color;
    } else if (computerNum % 2 == 1) {
        uniform.armband = jersey.overlayColor;
        uniform.pants = jersey.color;
    } else {
        uniform.pants = jersey.overlayColor;
    }
    return uniform;
}

}  // namespace

void Dress(PlayerVisual& visual, int look, bool female, const Uniform& uniform, int arenaNum) {
    Player player;
    player.num = look;
    player.isP2 = true;
    player.isFemale = female;
    const CharacterSprites& sprites = CharacterSprites::Get();
    // Has to come first, because it paints the user's own clothes and would undo the setters
    // below. The shoes and the ball stay as it leaves them.
    visual.SetVisual(player, sprites, *CustomItems::instance, arenaNum);
    visual.SetJerseyGraphicsSprite(sprites.JerseyGraphic(uniform.graphic));
    visual.SetJerseyGraphicsColor(sprites.ClothingColor(uniform.graphicColor));
    visual.SetJerseyColor(sprites.ClothingColor(uniform.jersey));
    visual.SetArmBandColor(sprites.ClothingColor(uniform.armband));
    visual.SetPantsColor(sprites.ClothingColor(uniform.pants));
}

void DressForTwoPlayers(PlayerVisual& visual, int side, int arenaNum) {
    Dress(visual, side == 0 ? kGreenLook : kPinkLook, false, side == 0 ? kGreenUniform : kPinkUniform, arenaNum);
}

void OpponentLook::Dress(PlayerVisual& visual, int arenaNum) const {
    // Unsigned, because in a live event the number is a preference and may be anything.
    const std::size_t num = static_cast<unsigned>(computerNum);
    const auto jerseys = CustomItems::instance->GetItems(CustomItems::JERSEY);
    const auto allShoes = CustomItems::instance->GetItems(CustomItems::SHOES);
    const std::size_t jerseyOffset = num % 2 == 1 ? kOddJerseyOffset : kEvenJerseyOffset;
    // With 30 jerseys, number 7 wears (7 + 2) % 30 = 9 and number 8 wears (8 + 23) % 30 = 1.
    const CustomItem& jersey = jerseys[inScrimmage ? kScrimmageJersey : (num + jerseyOffset) % jerseys.size()];
    const CustomItem& shoes = allShoes[inScrimmage ? kScrimmageShoes : num % allShoes.size()];

    const CharacterSprites& sprites = CharacterSprites::Get();
    const std::size_t looks = (female ? sprites.p2Female : sprites.p2).size();
    // A backup stands three looks after the starter but shares the jersey, which depends on the
    // number alone. With 40 looks, number 5 gets 43 % 40 = 3 and its backup 6.
    const std::size_t look = inScrimmage ? kScrimmageLook : num + kFirstOpponentLook + (isBackup ? kBackupLookStep : 0);

    dunkora::Dress(visual, static_cast<int>(look % looks), female, UniformAround(jersey, num), arenaNum);
    // A `Uniform` has no shoes, so these replace the user's pair, which `Dress` has just painted.
    visual.SetShoesColor(sprites.ClothingColor(shoes.overlayColor));
    visual.SetShoesFillColor(sprites.ClothingColor(shoes.color));
}

}  // namespace dunkora
