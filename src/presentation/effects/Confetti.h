#pragma once

#include "platform/render/Drawable.h"

namespace dunkora {

/// Coloured paper that starts to flutter down its object's rectangle each time it is shown.
class Confetti final : public Drawable {
public:
    explicit Confetti(int pieces) : pieces_(pieces) {}

    void Draw(Painter& painter, const Bounds& rect) const override;

private:
    void OnEnable() override { seconds_ = 0; }
    void Update() override;

    int pieces_;
    float seconds_ = 0;
};

}  // namespace dunkora
