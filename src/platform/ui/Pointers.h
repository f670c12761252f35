#pragma once

#include <map>

#include "platform/input/Input.h"
#include "platform/ui/Control.h"

namespace dunkora {

struct View;

/// Routes fingers and the mouse to the controls under them. Between presses the mouse rests where it is, and a finger
/// where it was last lifted. A control that comes to such a place, by appearing there or by being uncovered, lets
/// presses of that pointer's kind near it go by for a moment of real time: they were aimed at what stood there before.
class Pointers {
public:
    /// The control that a press at that point of the screen reaches, if any.
    static Control* ControlAt(Vec2 point);
    /// The same in the scene that `views` show, for one who asks of many points at once.
    static Control* ControlAt(const std::vector<View>& views, Vec2 point);
    /// Whether a finger's press at that point of the scene that `views` show would reach a control that takes it, in
    /// the next frame as in this one.
    bool TakesPressAt(const std::vector<View>& views, Vec2 point) const;

    /// `shown` is what the last draw showed, if it still shows the scene as the last frame left it.
    void Dispatch(const std::vector<View>* shown);
    /// Lets go of everything without a click.
    void Cancel();

private:
    struct Hit {
        Control* control = nullptr;
        /// The nearest scrolling control on or above it, and the map from the screen's pixels to its space.
        Control* scroller = nullptr;
        Affine toScroller;
    };

    /// A place where a pointer stands between presses, and what it reached there in the last frame.
    struct Rest {
        Vec2 point{-1, -1};
        Ref<Control> control;
        Ref<Control> scroller;
        /// Until then `control` lets presses near `point` go by, in real seconds since the launch.
        double settlesAt = 0;
        /// The control last reached there, which may have gone away for a moment since.
        Ref<Control> last;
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
    static Hit HitTest(const std::vector<View>& views, Vec2 point);
    /// The rest as it stands once its pointer is at `point`, in the scene that `views` show.
    static Rest Follow(const std::vector<View>& views, const Rest& rest, Vec2 point);
    /// Whether what the rest's pointer reaches now came to it, rather than the pointer going to it. `there` is what
    /// stands where the pointer was, `reached` what it reaches now.
    static bool CameUnder(const Rest& rest, const Hit& there, const Hit& reached);
    /// Whether the rest lets a press at `point` on `control` go by.
    static bool HoldsOff(const Rest& rest, const Control& control, Vec2 point);
    const Rest& RestOf(const Touch& pointer) const;
    void Handle(const Touch& pointer);
    void Begin(const Touch& pointer);
    static void Move(Press& press, Vec2 point);
    static void End(const Press& press, bool mayClick);
    /// Hovers and turns the wheel in the scene that `views` show.
    void DispatchMouse(const std::vector<View>& views);

    std::map<int, Press> presses_;
    Ref<Control> hovered_;
    Rest mouseRest_;
    Rest fingerRest_;
};

}  // namespace dunkora
