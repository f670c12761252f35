/*
 * Tests the screen against the ticked kinds; one match is enough, and without one the object stays
 * as it was placed.
 */
#include "core/layout/InterfacePositionAdjuster.h"

#include "core/model/TwUtils.h"
#include "platform/scene/Object.h"

namespace dunkora {

void InterfacePositionAdjuster::Start() {
    if (!AppliesToScreen()) return;
    object().SetLocalPosition(object().LocalPosition() + Vec2(addX, addY));
    // Replaces the scale, whereas the position above is added to.
    if (scaleX != 0 && scaleY != 0) object().SetLocalScale({scaleX, scaleY});
}

bool InterfacePositionAdjuster::AppliesToScreen() const {
    return (iPhoneX && TwUtils::IsIosDeviceWithiPhoneXStyleScreen()) ||
           (superWideScreen && TwUtils::IsSuperWideScreenDevice()) || (wideScreen && TwUtils::IsWideScreenDevice());
}

}  // namespace dunkora
