#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Drawable;
class ShakeEffect;

/// A peg of the board. It shakes and flashes through three colours when it is hit, and twinkles the rest of the time.
class Peg final : public Component {
public:
    bool isLong = false;
    /// Moves only the picture, so the ball is not thrown about.
    Ref<ShakeEffect> shakeEffect;
    Ref<Drawable> sprite;
    Color hitColor1, hitColor2, hitColor3;
    /// Lights up at a hit and fades with its colours.
    Ref<Drawable> halo;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(Collider& other) override;
    void Twinkle();

    Color origColor_;
    float secondsSinceBeingHit_ = 99;
    float secondsSinceChangingRandomColor_ = 0;
};

}  // namespace dunkora
