/*
 * Remembers the ball's ordinary sprite and colour, so that a flicker can overwrite both and put
 * them back. Flicker requests only add time; Update spends it and switches phases, beginning with
 * white. The ordinary look returns once the time is used up or StopFlicker is called. The fill
 * takes no part in a flicker.
 */
#include "presentation/look/BallVisual.h"

#include "platform/scene/Time.h"
#include "presentation/look/FigureOrder.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"

namespace dunkora {
namespace {

constexpr float kFlickerSeconds = 0.75f;
constexpr float kShortFlickerSeconds = 0.45f;
constexpr float kPhaseSeconds = 0.1f;
constexpr Color kWarningRed = Color::Hex(0xe74c3c);

}  // namespace

void BallVisual::SetVisual(const CharacterSprites& sprites, const CustomItems& items) {
    const CustomItem& item = *items.GetActiveItem(CustomItems::BALL);
    // In mid-flicker the renderer shows the flash, which must not become the ball's own look.
    if (ball->sprite != ballBlocked) nonFlickeringSprite_ = ball->sprite;
    nonFlickeringColor_ = sprites.ClothingColor(item.color);
    ballFill->sprite = sprites.BallFill(item.overlaySprite);
    ballFill->color = sprites.ClothingColor(item.overlayColor);
    SetToNonFlickering();
}

// Also runs from OnDisable, so a flicker cut short there leaves no flash on the ball.
void BallVisual::SetToNonFlickering() {
    if (!ball) return;
    ball->color = nonFlickeringColor_;
    if (nonFlickeringSprite_) ball->sprite = nonFlickeringSprite_;
}

void BallVisual::SetSortingLayerName(std::string_view name) {
    // "Player" gives 130, "Player2" 110 and "InHoop" 70; any other name lands in the user's band.
    ball->sortingOrder = ballFill->sortingOrder = figure_order::Of(name, figure_order::kBall);
}

void BallVisual::Flicker() {
    ExtendFlicker(kFlickerSeconds, false);
}

void BallVisual::ShortFlicker() {
    ExtendFlicker(kShortFlickerSeconds, false);
}

void BallVisual::FlickerRed() {
    ExtendFlicker(kFlickerSeconds, true);
}

void BallVisual::ExtendFlicker(float seconds, bool red) {
    // Two Flicker calls in a row give 1.5 seconds. A red request during a white flicker turns the
    // coming plain phases red.
    secondsToFlicker_ += seconds;
    flickerRed_ = red;
}

void BallVisual::StopFlicker() {
    // Update calls this on every frame without a flicker, but only the first call needs to restore
    // the look.
    if (flickerStopped_) return;
    flickerStopped_ = true;
    secondsToFlicker_ = 0;
    whiteIsNext_ = true;
    SetToNonFlickering();
}

void BallVisual::Update() {
    if (secondsToFlicker_ <= 0) {
        StopFlicker();
        return;
    }
    secondsToFlicker_ -= Time::Delta();
    flickerTimer_ += Time::Delta();
    // While flickerStopped_ is still set, the first flash shows on the flicker's very first frame
    // instead of a tenth of a second later.
    if (flickerStopped_ || flickerTimer_ >= kPhaseSeconds) ShowNextPhase();
    flickerStopped_ = false;
}

void BallVisual::ShowNextPhase() {
    // Phases run white, red, white, red when flickerRed_ is set, and white, ball, white, ball
    // otherwise.
    if (whiteIsNext_ || flickerRed_) {
        ball->sprite = ballBlocked;
        ball->color = whiteIsNext_ ? kWhite : kWarningRed;
    } else {
        SetToNonFlickering();
    }
    flickerTimer_ = 0;
    whiteIsNext_ = !whiteIsNext_;
}

}  // namespace dunkora
