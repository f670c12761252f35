/*
 * Maps between the world and the pixels a camera fills, and captures its view through `Display`.
 */
#include "platform/render/Camera.h"

#include "platform/render/Display.h"
#include "platform/render/Screen.h"
#include "platform/scene/Services.h"

namespace dunkora {

Bounds Camera::PixelRect() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

// Only the height sets the scale, so a wider area shows more: 600 pixels at `orthographicSize` 5
// give 60 pixels a unit.
Affine Camera::Projection(const Bounds& area) const {
    const Affine eye = Affine::From(object().DrawnPosition(), object().Rotation(), {1, 1});
    return Affine::From(area.Centre(), 0, Vec2(area.Size().y / (2 * orthographicSize))) * eye.Inverse();
}

Pixels Camera::Capture(int width, int height) const {
    Pixels pixels;
    CaptureInto(pixels, width, height);
    return pixels;
}

void Camera::CaptureInto(Pixels& into, int width, int height) const {
    Use<Display>().Capture({View::Of(*this, {{}, {width, height}})}, into, width, height);
}

}  // namespace dunkora
