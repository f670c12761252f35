#include "platform/ui/Pointers.h"

#include <array>
#include <utility>

#include "platform/render/Screen.h"
#include "platform/render/View.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/InputField.h"

namespace dunkora {
namespace {

constexpr int kMouseId = -1;
/// A press becomes a drag after moving this share of the screen's height.
constexpr float kDragThreshold = 0.015f;
/// How long a control that came to a resting pointer lets presses go by, in real seconds: about the time a person
/// takes to see that something else stands there now, however slowly the frames come meanwhile.
constexpr double kSettleSeconds = 0.4;
/// How near a resting pointer a press must be, as a share of the screen's height, to be taken for one aimed from there:
/// a finger that taps again lands a little way off.
constexpr float kRestReach = 0.06f;

bool IsLive(const Ref<Control>& control) {
    return control && control->IsLive();
}

bool OnScreen(Vec2 point) {
    return Bounds{{}, Screen::Size()}.Contains(point);
}

}  // namespace

Pointers::Hit Pointers::HitTest(Vec2 point) {
    return HitTest(View::OfScreenAt({&point, 1}), point);
}

Pointers::Hit Pointers::HitTest(const std::vector<View>& views, Vec2 point) {
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const auto front = std::find_if(view->items.rbegin(), view->items.rend(),
                                        [point](const View::Item& item) { return item.Stops(point); });
        if (front == view->items.rend()) continue;

        Hit hit;
        const Object& struck = front->part->object();
        for (const Object* object = &struck; object && !hit.scroller; object = object->Parent()) {
            auto* control = object->Get<Control>();
            if (!control || !control->IsLive()) continue;
            if (!hit.control) hit.control = control;
            if (!control->Scrolls()) continue;
            hit.scroller = control;
            hit.toScroller = object->Place().transform.Inverse() * struck.Place().transform * front->toTarget.Inverse();
        }
        return hit;
    }
    return {};
}

Control* Pointers::ControlAt(Vec2 point) {
    return HitTest(point).control;
}

Control* Pointers::ControlAt(const std::vector<View>& views, Vec2 point) {
    return HitTest(views, point).control;
}

bool Pointers::TakesPressAt(const std::vector<View>& views, Vec2 point) const {
    const Control* control = HitTest(views, point).control;
    // As the next frame's routing will find the finger's rest, before any press.
    return control && !HoldsOff(Follow(views, fingerRest_, fingerRest_.point), *control, point);
}

void Pointers::Dispatch(const std::vector<View>* shown) {
    // The scene as the last frame left it, looked at before any press, so that a press in the frame that first shows a
    // control finds it unsettled. That is what the last draw showed; without one, only the few places that the
    // pointers are at are looked at, and with no pointer on the screen none.
    const Vec2 mouse = Input::MousePosition();
    std::array<Vec2, 3> watched;
    std::size_t count = 0;
    for (const Vec2& point : {mouse, mouseRest_.point, fingerRest_.point})
        if (OnScreen(point)) watched.at(count++) = point;
    const std::vector<View> looked =
        shown || count == 0 ? std::vector<View>{} : View::OfScreenAt({watched.data(), count});
    const std::vector<View>& views = shown ? *shown : looked;
    mouseRest_ = Follow(views, mouseRest_, mouse);
    fingerRest_ = Follow(views, fingerRest_, fingerRest_.point);
    for (const Touch& touch : Input::Touches()) Handle(touch);
    DispatchMouse(views);
}

Pointers::Rest Pointers::Follow(const std::vector<View>& views, const Rest& rest, Vec2 point) {
    const auto hitAt = [&](Vec2 at) { return OnScreen(at) ? HitTest(views, at) : Hit{}; };
    const Hit there = hitAt(rest.point);
    const Hit reached = point == rest.point ? there : hitAt(point);
    Rest next{
        .point = point,
        .control = reached.control,
        .scroller = reached.scroller,
        .settlesAt = 0,
        .last = reached.control ? Ref<Control>(reached.control) : rest.last,
    };
    if (reached.control == rest.control.Get())
        next.settlesAt = rest.settlesAt;
    else if (CameUnder(rest, there, reached))
        next.settlesAt = Time::RealSinceLaunch() + kSettleSeconds;
    return next;
}

bool Pointers::CameUnder(const Rest& rest, const Hit& there, const Hit& reached) {
    if (!reached.control) return false;
    // What stood where the pointer was stands there still, so the pointer went to this one.
    const bool pointerMoved = there.control == rest.control.Get();
    // A list moved it there, which the person sees moving.
    const bool scrolled = reached.scroller && reached.scroller == rest.scroller.Get();
    // It comes back to where it stood, as a drop button does between a person's taps: it is the one they aimed at.
    const bool returned = reached.control == rest.last.Get();
    // It takes the place of its switch's other half, which the person has just pressed to bring it.
    const bool swapped = rest.last && (reached.control->swapsWith_.Get() == rest.last.Get() ||
                                       rest.last->swapsWith_.Get() == reached.control);
    return !pointerMoved && !scrolled && !returned && !swapped;
}

bool Pointers::HoldsOff(const Rest& rest, const Control& control, Vec2 point) {
    return rest.control.Get() == &control && Time::RealSinceLaunch() < rest.settlesAt &&
           glm::distance(point, rest.point) <= kRestReach * Screen::Height();
}

const Pointers::Rest& Pointers::RestOf(const Touch& pointer) const {
    return pointer.id == kMouseId ? mouseRest_ : fingerRest_;
}

void Pointers::DispatchMouse(const std::vector<View>& views) {
    const Vec2 point = Input::MousePosition();
    const TouchPhase phase = Input::MousePressed()    ? TouchPhase::Began
                             : Input::MouseReleased() ? TouchPhase::Ended
                                                      : TouchPhase::Held;
    Handle({kMouseId, phase, point});

    const Hit hit = OnScreen(point) ? HitTest(views, point) : Hit{};
    if (hit.scroller && Input::Wheel() != Vec2{}) hit.scroller->OnWheel(Input::Wheel());
    if (hit.control == hovered_.Get()) return;
    if (const Ref<Control> left = std::exchange(hovered_, hit.control)) left->OnHover(false);
    if (hovered_) hovered_->OnHover(true);
}

void Pointers::Handle(const Touch& pointer) {
    if (pointer.phase == TouchPhase::Began) return Begin(pointer);
    if (pointer.phase == TouchPhase::Ended && pointer.id != kMouseId) {
        const Hit lifted = HitTest(pointer.position);
        // A tap that went by leaves the control held off for the rest of its moment.
        if (!lifted.control || !HoldsOff(fingerRest_, *lifted.control, pointer.position))
            fingerRest_ = {.point = pointer.position,
                           .control = lifted.control,
                           .scroller = lifted.scroller,
                           .settlesAt = 0,
                           .last = lifted.control};
    }
    const auto press = presses_.find(pointer.id);
    if (press == presses_.end()) return;
    Move(press->second, pointer.position);
    // Once one button has asked for another scene, a second finger must not act on this one.
    if (pointer.phase == TouchPhase::Ended) End(presses_.extract(press).mapped(), !Scene::IsLoading());
}

void Pointers::Begin(const Touch& pointer) {
    const Hit hit = HitTest(pointer.position);
    if (InputField* field = InputField::Focused(); field && field != hit.control) field->Commit();
    if (!hit.control) return;
    // A control that is held off lets the press go by, though a list around it may still be dragged. Only the rest of
    // the press's own kind counts: on a machine with both, the idle mouse says nothing of where a finger aims.
    const bool heldOff = HoldsOff(RestOf(pointer), *hit.control, pointer.position);
    Control* const control = heldOff ? nullptr : hit.control;
    presses_[pointer.id] = {control, hit.scroller, hit.toScroller, pointer.position, pointer.position};
    if (control) control->OnPress(true);
    if (hit.scroller) hit.scroller->OnGrab();
}

void Pointers::Move(Press& press, Vec2 point) {
    if (point == press.last) return;
    press.dragging |= IsLive(press.scroller) && glm::distance(point, press.start) > kDragThreshold * Screen::Height();
    if (press.dragging && IsLive(press.scroller))
        press.scroller->OnDrag(press.toScroller.linear * (point - press.last));
    press.last = point;

    const bool over = !press.dragging && ControlAt(point) == press.control.Get();
    if (std::exchange(press.over, over) != over && press.control) press.control->OnPress(over);
}

void Pointers::End(const Press& press, bool mayClick) {
    if (press.dragging && press.scroller) press.scroller->OnDragEnd();
    if (!press.over || !press.control) return;
    // Asked before the button springs back, and asked again because a dialog may have opened over it meanwhile.
    const bool clicked = mayClick && IsLive(press.control) && ControlAt(press.last) == press.control.Get();
    press.control->OnPress(false);
    if (clicked) press.control->OnClick();
}

void Pointers::Cancel() {
    for (const auto& [id, press] : std::exchange(presses_, {})) End(press, false);
}

}  // namespace dunkora
