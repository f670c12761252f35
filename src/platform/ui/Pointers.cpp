#include "platform/ui/Pointers.h"

#include <utility>

#include "platform/render/Screen.h"
#include "platform/render/View.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"

namespace dunkora {
namespace {

constexpr int kMouseId = -1;
/// A press becomes a drag after moving this share of the screen's height.
constexpr float kDragThreshold = 0.015f;

bool IsLive(const Ref<Control>& control) {
    return control && control->IsLive();
}

}  // namespace

Pointers::Hit Pointers::HitTest(Vec2 point) {
    const std::vector<View> views = View::OfScreen();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const auto front = std::find_if(view->items.rbegin(), view->items.rend(), [point](const View::Item& item) {
            return item.part->blocksPointer && !item.rect.IsEmpty() && item.Covers(point);
        });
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

void Pointers::Dispatch() {
    for (const Touch& touch : Input::Touches()) Handle(touch);
    DispatchMouse();
}

void Pointers::DispatchMouse() {
    const Vec2 point = Input::MousePosition();
    const TouchPhase phase = Input::MousePressed()    ? TouchPhase::Began
                             : Input::MouseReleased() ? TouchPhase::Ended
                                                      : TouchPhase::Held;
    Handle({kMouseId, phase, point});

    const Hit hit = Bounds{{}, Screen::Size()}.Contains(point) ? HitTest(point) : Hit{};
    if (hit.scroller && Input::Wheel() != Vec2{}) hit.scroller->OnWheel(Input::Wheel());
    if (hit.control == hovered_.Get()) return;
    if (const Ref<Control> left = std::exchange(hovered_, hit.control)) left->OnHover(false);
    if (hovered_) hovered_->OnHover(true);
}

void Pointers::Handle(const Touch& pointer) {
    if (pointer.phase == TouchPhase::Began) return Begin(pointer);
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
    presses_[pointer.id] = {hit.control, hit.scroller, hit.toScroller, pointer.position, pointer.position};
    hit.control->OnPress(true);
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
