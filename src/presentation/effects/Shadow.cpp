#include "presentation/effects/Shadow.h"

namespace dunkora {

void Shadow::Start() {
    if (!shadowTrans) shadowTrans = object();
    startingY_ = shadowTrans->Position().y;
    startingScale_ = shadowTrans->LocalScale();
}

void Shadow::LateUpdate() {
    if (!parentTrans || !shadowTrans) return;
    const Vec2 caster = parentTrans->DrawnPosition();
    const Vec2 ground{caster.x, startingY_ + startingYOffset};
    // A shadow that hangs on a body is drawn a little behind its exact place.
    shadowTrans->SetPosition(ground + shadowTrans->Position() - shadowTrans->DrawnPosition());
    if (adjustSizeByY)
        shadowTrans->SetLocalScale(glm::max(startingScale_ - (caster.y - ground.y) * adjustSizeByMult, 0.f));
}

}  // namespace dunkora
