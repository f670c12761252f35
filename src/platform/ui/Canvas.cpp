/*
 * Sizes UI in units that scale with the screen, by the tighter of the two directions. At 2400 x
 * 1080 the ratios are 1.875 and 1.5, so a unit is 1.5 pixels and the canvas 1600 x 720.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"

namespace dunkora {
namespace {

float PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / Canvas::kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

}  // namespace

Object& Canvas::Create(std::string name, int drawOrder) {
    Object& object = Scene::Create(std::move(name)).Sized(Size());
    object.Add<Canvas>(drawOrder);
    return object;
}

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

Affine Canvas::ToScreen() {
    return Affine::From(Screen::Size() / 2.f, 0, Vec2(PixelsPerUnit()));
}

void Canvas::OnScreenResized() {
    object().Sized(Size());
}

}  // namespace dunkora
