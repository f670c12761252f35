#pragma once

#include "platform/render/Drawable.h"

namespace dunkora::kit {

/// The chunky slab that panels, cards and buttons are made of: an outline, a lit face and a darker lower lip. Every
/// shade comes from `color`, so setting that alone restyles it.
class Plate final : public Drawable {
public:
    Plate(Color face, float cornerRadius, float lipHeight);

    float radius;
    float lip;
    /// A sheen over the upper half.
    bool glossy = false;
    bool castsShadow = false;

    bool lit = false;
    bool sunk = false;
    bool greyed = false;

    /// How far the face moves down when it is sunk.
    float Travel() const { return lip * 0.7f; }
    void Draw(Painter& painter, const Bounds& rect) const override;
};

}  // namespace dunkora::kit
