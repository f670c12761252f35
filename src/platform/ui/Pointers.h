#pragma once

#include <map>

#include "platform/input/Input.h"
#include "platform/ui/Control.h"

namespace dunkora {

/// Routes fingers and the mouse to the controls under them.
class Pointers {
public:
    /// The control that a press at that point of the screen reaches, if any.
    static Control* ControlAt(Vec2 point);

    void Dispatch();
    /// Lets go of everything without a click.
    void Cancel();

private:
    struct Hit {
        Control* control = nullptr;
        /// The nearest scrolling control on or above it, and the map from the screen's pixels to its space.
        Control* scroller = nullptr;
        Affine toScroller;
    };

    struct Press {
        Ref<Control> control;
        Ref<Control> scroller;
        Affine toScroller;
        Vec2 start{};
        Vec2 last{};
        bool over = true;
        bool dragging = false;
    };

    static Hit HitTest(Vec2 point);
    void Handle(const Touch& pointer);
    void Begin(const Touch& pointer);
    static void Move(Press& press, Vec2 point);
    static void End(const Press& press, bool mayClick);
    void DispatchMouse();

    std::map<int, Press> presses_;
    Ref<Control> hovered_;
};

}  // namespace dunkora
