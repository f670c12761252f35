#pragma once

#include "platform/render/Drawable.h"

namespace dunkora {

/// Flies one coin of a reward row to the wallet, a beat after the coin before it. It starts over whenever it is shown.
class CurrencyAnim final : public Component {
public:
    Ref<Drawable> img;
    /// An object rather than a point, since the wallet's place depends on the screen's shape.
    Ref<Object> destination;
    /// Its place in the row.
    int num = 0;
    bool playExtraChime = false;
    /// Optional.
    Ref<Object> dontShowUntilThisObjectIsDeactivated;
    float delayTime = 0;

private:
    void OnEnable() override;
    void FixedUpdate() override;
    Routine Fly();

    bool startedMove_ = false;
    float delayTimer_ = 0;
};

}  // namespace dunkora
