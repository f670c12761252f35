#pragma once

#include "platform/render/Drawable.h"

namespace dunkora {

/// A rounded track filled from the left with `color`.
class ProgressBar final : public Drawable {
public:
    /// From 0 to 1.
    float value = 0;
    /// A paler fill that reaches beyond `value`: what an upgrade or a power-up would give.
    float preview = 0;
    Color previewColor = kWhite.WithAlpha(0.45f);
    Color trackColor = kBlack;

    void Draw(Painter& painter, const Bounds& rect) const override;
};

}  // namespace dunkora
