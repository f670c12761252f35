#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

/// Makes a root object a sheet of UI laid over the whole screen. Its rectangle is `kReferenceSize`, grown in one
/// direction to the screen's shape. (UI in the world needs no canvas: give any object a size and a text or an image.)
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

    /// A new root object that is a canvas and already has its size.
    static Object& Create(std::string name, int drawOrder = 0);

    /// Higher is in front.
    int order;

    static Vec2 Size();
    /// From canvas units to screen pixels.
    static Affine ToScreen();

private:
    void Awake() override { OnScreenResized(); }
    void OnEnable() override { OnScreenResized(); }
    void OnScreenResized() override;
    int UpdateOrder() const override { return -1000; }
};

}  // namespace dunkora
