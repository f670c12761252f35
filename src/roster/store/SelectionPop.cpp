/*
 * Animates the two halves of a change of wares by scale alone.
 */
#include "roster/store/SelectionPop.h"

#include "platform/animation/Tween.h"

namespace dunkora::selection_pop {

void Shrink(Object& wares) {
    constexpr float kShrunkScale = 0.25f;
    // Over in 0.075 seconds, well before SuppliesScreen calls Grow a full beat later.
    Tween::Scale(wares, Vec2(kShrunkScale), kBeatSeconds / 2).With(Ease::OutSine);
}

void Grow(Object& wares) {
    Tween::Scale(wares, {1, 1}, kBeatSeconds).With(Ease::OutSine);
}

}  // namespace dunkora::selection_pop
