#pragma once

#include "platform/render/Drawable.h"
#include "platform/scene/Ref.h"

namespace dunkora {

/// Something that answers a finger or the mouse over its object's rectangle. A pointer belongs to the nearest control
/// on or above the frontmost thing that blocks it; a drag or the wheel goes on up to the nearest that scrolls.
/// Points are in the object's own space.
class Control : public Layered {
public:
    /// Makes the two the halves of one switch, each shown in the other's place when it is pressed: a control that comes
    /// under a resting pointer in its other half's place counts as having stood there.
    static void PairAsSwitch(Control& one, Control& other) {
        one.swapsWith_ = other;
        other.swapsWith_ = one;
    }

protected:
    Control() { blocksPointer = true; }

    virtual void OnHover(bool /*over*/) {}
    /// True while a pointer that went down here is still over it.
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}

    virtual bool Scrolls() const { return false; }
    /// A pointer went down on it or on something in it.
    virtual void OnGrab() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(Vec2 /*notches*/) {}

private:
    friend class Pointers;

    Ref<Control> swapsWith_;
};

}  // namespace dunkora
