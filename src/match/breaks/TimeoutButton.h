#pragma once

#include "platform/render/Drawable.h"

namespace dunkora {

/// Shows by its colour whether a timeout can be taken, and whether one is needed.
class TimeoutButton final : public Component {
public:
    Ref<Drawable> image;
    Color hasBallColor, noBallColor, dehydratedColor;

    void SetHasBall(bool hasBall) {
        hasBall_ = hasBall;
        Recolour();
    }

    void SetIsDehydrated(bool isDehydrated) {
        isDehydrated_ = isDehydrated;
        Recolour();
    }

private:
    void Start() override { Recolour(); }
    void Recolour() { image->color = !hasBall_ ? noBallColor : isDehydrated_ ? dehydratedColor : hasBallColor; }

    bool hasBall_ = false;
    bool isDehydrated_ = false;
};

}  // namespace dunkora
