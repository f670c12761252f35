#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Painter;

enum class SortingLayer { Backdrop, Scenery, Default, Effects, Overlay };

/// Has a place in the back-to-front order: by layer, then by order, then as the objects stand in the tree.
class Layered : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Whether a pointer over the object's rectangle stops here, and never reaches the buttons behind.
    bool blocksPointer = false;

    /// `rect` is the object's rectangle, and the painter works in the object's own space.
    virtual void Draw(Painter& /*painter*/, const Bounds& /*rect*/) const {}

    const Layered* AsLayered() const final { return this; }
};

/// Something seen. Derive from it and override `Draw` for a picture made by code.
class Drawable : public Layered {
public:
    /// Multiplies whatever is drawn.
    Color color = kWhite;

    bool IsVisible() const { return IsEnabled(); }
    void SetVisible(bool visible) { SetEnabled(visible); }
};

/// Sorts everything on and below its object among itself, and takes one place in the order outside.
class SortingGroup : public Layered {
public:
    /// Cuts off what is drawn, or touched, outside the object's rectangle.
    bool clips = false;
};

}  // namespace dunkora
