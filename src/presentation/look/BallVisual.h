#pragma once

#include <string_view>

#include "platform/render/SpriteRenderer.h"

namespace dunkora {

class CharacterSprites;
class CustomItems;

/// Draws a ball in the user's equipped design, and flickers it for a block, a steal or the threat of one.
class BallVisual : public Component {
public:
    Ref<SpriteRenderer> ball, ballFill;
    /// Shown in place of the ball in a flicker's bright phases.
    Sprite ballBlocked;

    void SetVisual(const CharacterSprites& sprites, const CustomItems& items);
    void SetToNonFlickering();
    /// Draws the ball among the limbs of "Player" or "Player2".
    void SetSortingLayerName(std::string_view name);

    /// Each adds to the time left, and the last one decides whether white alternates with red or with the ball.
    void Flicker();
    void ShortFlicker();
    void FlickerRed();
    void StopFlicker();

private:
    void Update() override;
    void OnDisable() override { SetToNonFlickering(); }
    void ExtendFlicker(float seconds, bool red);
    void ShowNextPhase();

    Sprite nonFlickeringSprite_;
    Color nonFlickeringColor_;
    float secondsToFlicker_ = 0;
    float flickerTimer_ = 0;
    bool flickerStopped_ = true;
    bool flickerRed_ = false;
    bool whiteIsNext_ = true;
};

}  // namespace dunkora
