/*
 * Lets the user try colours on the figure of a details panel before keeping them. Open loads the
 * character into that panel and its colour numbers into colorNums_; stepping, spinning and
 * resetting change those numbers, and Redraw paints the figure from them. The choice reaches the
 * character only through SaveChanges.
 */
#include "roster/players/PlayerVisualCustomizer.h"

#include "core/audio/GameSounds.h"
#include "platform/scene/Random.h"
#include "platform/ui/Text.h"
#include "presentation/look/HeadVisual.h"
#include "presentation/look/PlayerVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/players/PlayerDetails.h"

namespace dunkora {
namespace {

constexpr float kSecondsPerStep = 0.02f;
/// Each feature but the last takes fewer steps than this; the last takes what is left of a whole spin.
constexpr int kStepsPerFeature = 10;
constexpr int kStepsPerSpin = 25;

// The entries stand in the order of the features: skin, hair, brows, eyes. Brows share the hair
// palette.
const std::vector<Color>& Palette(int feature) {
    constexpr std::array kPalettes{&CharacterSprites::customSkinTones, &CharacterSprites::customHairColors,
                                   &CharacterSprites::customHairColors, &CharacterSprites::customEyesColors};
    return CharacterSprites::Get().*kPalettes[feature];
}

}  // namespace

void PlayerVisualCustomizer::Open(const Player& player, bool isNewPlayer) {
    GameSounds::instance->Play_select();
    object().SetActive(true);
    heading->SetTerm(Term{isNewPlayer ? "CUSTOMIZE YOUR NEW PLAYER" : "CUSTOMIZE"});
    // Set before the next call, which loads the character from the list that this flag selects.
    playerDetails->showingBackups = player.isBackup;
    playerDetails->SetPlayerAndGender(player.num, player.isFemale);

    colorNums_ = {player.GetSkinToneColorNum(), player.GetHairColorNum(), player.GetBrowsColorNum(),
                  player.GetEyesColorNum()};
    for (int feature = 0; feature < kNumFeatures; ++feature) {
        int& num = colorNums_[feature];
        // A number outside the palette falls back to 0, the character's own colour, which keeps
        // the indexing in Redraw within range.
        if (num < 0 || num >= std::ssize(Palette(feature))) num = 0;
    }
    Redraw();
}

void PlayerVisualCustomizer::NextColor(Feature feature, bool goBack) {
    GameSounds::instance->Play_select();
    const int count = static_cast<int>(Palette(feature).size());
    // Adding count - 1 steps back without going negative: with 6 colours, 0 becomes 5 % 6 = 5. The
    // palette must not be empty, as count is the divisor.
    colorNums_[feature] = (colorNums_[feature] + (goBack ? count - 1 : 1)) % count;
    Redraw();
}

void PlayerVisualCustomizer::Randomize() {
    // Ends a spin still under way, or two routines would step the same numbers.
    spinning_.Stop();
    spinning_ = StartRoutine(SpinColors());
}

Routine PlayerVisualCustomizer::SpinColors() {
    GameSounds::instance->Play_tap_2();
    int taken = 0;
    for (int feature = 0; feature < kNumFeatures; ++feature) {
        // Steps of 4, 9 and 2 leave 10 for the eyes, and 25 steps last about half a second. Three
        // nines leave -2, and the eyes then take no step.
        const int steps = feature == kEyes ? kStepsPerSpin - taken : Random::Int(0, kStepsPerFeature);
        taken += steps;
        for (int step = 0; step < steps; ++step) {
            co_await Seconds(kSecondsPerStep);
            NextColor(Feature(feature), false);
        }
    }
}

void PlayerVisualCustomizer::Reset() {
    GameSounds::instance->Play_select();
    // Stopped before the numbers are cleared, or the spin would move them on from 0.
    spinning_.Stop();
    colorNums_ = {};
    Redraw();
}

void PlayerVisualCustomizer::SaveChanges() {
    GameSounds::instance->Play_select();
    object().SetActive(false);
    playerDetails->GetPlayer().SaveCustomColors(colorNums_[kSkin], colorNums_[kHair], colorNums_[kBrows],
                                                colorNums_[kEyes]);
}

void PlayerVisualCustomizer::Redraw() const {
    const Player& player = playerDetails->GetPlayer();
    const CharacterSprites& sprites = CharacterSprites::Get();
    // Colours the feature's swatch as well as returning the colour. Number 0 stands for the
    // character's own colour, so a palette's first entry is never painted.
    const auto chosen = [this](Feature feature, Color own) {
        const int num = colorNums_[feature];
        return swatches[feature]->color = num == 0 ? own : Palette(feature)[num];
    };
    const Color headColor = chosen(kSkin, player.GetDefaultHeadColor(sprites));
    const Color hairColor = chosen(kHair, player.GetDefaultHairColor(sprites));

    // Skin is asked for twice because the head and the skin tone have separate default colours.
    // This later call decides what the swatch shows.
    playerDetails->playerVisual->SetSkinTone(chosen(kSkin, player.GetDefaultSkinToneColor(sprites)));
    HeadVisual& head = *playerDetails->playerVisual->headVisual;
    // Each part gets the sprite it already shows, so only its colour changes.
    head.SetHead(head.head.ShownSprite(), headColor);
    head.SetFace(head.face.ShownSprite(), headColor);
    head.SetHairBehind(head.hairBehind.ShownSprite(), hairColor);
    head.SetHair(head.hair.ShownSprite(), hairColor);
    head.SetBrows(head.brows.ShownSprite(), chosen(kBrows, player.GetDefaultBrowsColor(sprites)));
    head.SetEyes(head.eyes.ShownSprite(), chosen(kEyes, player.GetDefaultEyesColor(sprites)));
}

}  // namespace dunkora
