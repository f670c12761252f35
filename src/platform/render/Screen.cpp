/*
 * Keeps the surface's size as per-launch state, at least 1 by 1, so `Aspect` has no zero height to
 * divide by.
 */
#include "platform/render/Screen.h"

#include "platform/scene/Services.h"

namespace dunkora {
namespace {

struct ScreenState {
    Vec2 size{1, 1};
};

}  // namespace

Vec2 Screen::Size() {
    return PerLaunch<ScreenState>().size;
}

void Screen::SetSize(Vec2 size) {
    PerLaunch<ScreenState>().size = glm::max(size, Vec2(1));
}

}  // namespace dunkora
