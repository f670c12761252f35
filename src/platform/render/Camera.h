#pragma once

#include "platform/Math.h"
#include "platform/render/Pixels.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace dunkora {

/// An orthographic view of everything that is not on a canvas, centred on its object and turned with it.
class Camera final : public Component {
public:
    /// Half the visible height, in world units.
    float orthographicSize = 5;
    /// The part of the screen it fills, as fractions from the bottom left.
    Bounds viewport{{0, 0}, {1, 1}};
    Color background = kClear;
    /// Cameras are drawn from low to high, and canvases after them.
    int depth = 0;
    /// An object on one of these is left out, with everything below it.
    LayerMask hiddenLayers;
    /// Off for a camera that only captures.
    bool drawsToScreen = true;

    /// In screen pixels.
    Bounds PixelRect() const;
    /// From the world to a target whose `area`, in pixels, this camera fills.
    Affine Projection(const Bounds& area) const;
    Vec2 WorldToScreen(Vec2 world) const { return Projection(PixelRect())(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return Projection(PixelRect()).Inverse()(screen); }
    Vec2 ViewportToScreen(Vec2 fraction) const { return PixelRect().At(fraction); }
    Vec2 ViewportToWorld(Vec2 fraction) const { return ScreenToWorld(ViewportToScreen(fraction)); }

    /// Renders its view to a texture of that size and reads it back.
    Pixels Capture(int width, int height) const;
    /// The same into a picture whose memory it reuses.
    void CaptureInto(Pixels& into, int width, int height) const;

    const Camera* AsCamera() const override { return this; }
};

}  // namespace dunkora
