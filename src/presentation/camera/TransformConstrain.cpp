/*
 * Copies the target's drawn position, angle or both in LateUpdate; without a target nothing moves.
 */
#include "presentation/camera/TransformConstrain.h"

namespace dunkora {

void TransformConstrain::LateUpdate() {
    if (!Target) return;
    if (ConstrainPosition) object().SetPosition(Target->DrawnPosition());
    if (ConstrainRotation) object().SetRotation(Target->DrawnRotation());
}

}  // namespace dunkora
