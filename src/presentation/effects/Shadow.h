#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

/// Keeps a shadow on the ground under whatever casts it.
class Shadow : public Component {
public:
    /// The caster. Without one the shadow stays where it is.
    Ref<Object> parentTrans;
    /// The component's own object when left empty.
    Ref<Object> shadowTrans;
    bool adjustSizeByY = false;
    /// Scale lost for each unit of the caster's height above the shadow.
    float adjustSizeByMult = 0;
    float startingYOffset = 0;

private:
    void Start() override;
    void LateUpdate() override;
    /// After anything else that follows, since the caster may itself be a follower.
    int UpdateOrder() const override { return 100; }

    float startingY_ = 0;
    Vec2 startingScale_{1, 1};
};

}  // namespace dunkora
