/*
 * Keeps a content object at an offset inside a clipped window. Drags, wheel turns and jumps change
 * offset_ through SetOffset, which also places the content, so the two must not be set apart.
 * OnDrag moves the content at once and adds the move to draggedThisFrame_; LateUpdate empties that
 * sum into velocity_ while the drag lasts, then glides on it and draws any overshoot back.
 */
#include "platform/ui/ScrollView.h"

#include <utility>

#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

// Rates are per second, and decay exponentially.
constexpr float kGlideDrag = 3.5f;
constexpr float kOvershootDrag = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
/// The share of a drag that moves content already past its end.
constexpr float kOvershootGive = 0.35f;
constexpr float kUnitsPerNotch = 110;
constexpr float kRestingSpeed = 4;

// The share left after this frame. Being exponential in the time passed, it gives the same motion
// at any frame rate: a rate of 14 over 1/60 s leaves about 0.79.
float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

ScrollView& ScrollView::AddTo(Object& window, Axes axes) {
    window.Add<SortingGroup>().clips = true;
    auto& view = window.Add<ScrollView>();
    view.axes_ = {axes != Axes::Vertical, axes != Axes::Horizontal};
    // The far anchor is {1, 1} for a vertical view, {0, 0} for a horizontal one and {0, 1} for
    // both, where the content spans neither way.
    view.content_ =
        window.AddChild("Content").Pivoted(Anchor::TopLeft).Spanning(Anchor::TopLeft, {1 - view.axes_.x, view.axes_.y});
    return view;
}

// Zero, not negative, where the content is smaller than the window or the axis does not scroll, so
// Limited pins such an axis to 0.
Vec2 ScrollView::Range() const {
    return glm::max(content_->Size() - object().Size(), Vec2(0)) * axes_;
}

Vec2 ScrollView::NormalizedPosition() const {
    // The floor keeps a range of zero from dividing by zero: content that fits reads as {0, 1},
    // the top left.
    const Vec2 fraction = Limited(offset_) / glm::max(Range(), Vec2(1e-3f));
    return {fraction.x, 1 - fraction.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    content_->FitSize();
    velocity_ = {};
    SetOffset(Limited(Vec2(position.x, 1 - position.y) * Range()));
}

void ScrollView::Reveal(const Object& item) {
    content_->FitSize();
    const Placement placement = item.Place();
    const Bounds wanted = (object().Place().transform.Inverse() * placement.transform)(placement.rect);
    const Bounds window = object().Rect();
    // An item reaching 60 units below the window gives -60 here, and the offset, which counts
    // downward, grows by 60.
    const Vec2 beyond = glm::max(wanted.max - window.max, Vec2(0)) + glm::min(wanted.min - window.min, Vec2(0));
    velocity_ = {};
    SetOffset(Limited(offset_ + Vec2(beyond.x, -beyond.y)));
}

// Sets no limit of its own, since an elastic drag may pass the ends; other callers limit the
// offset first.
void ScrollView::SetOffset(Vec2 offset) {
    offset_ = offset;
    content_->SetLocalPosition({-offset.x, offset.y});
}

void ScrollView::OnDrag(Vec2 delta) {
    dragging_ = true;
    Vec2 move = Vec2(-delta.x, delta.y) * axes_;
    // If the move would end past an end, all of it on that axis is scaled: 20 units become 7.
    for (const int axis : {0, 1})
        if (Limited(offset_ + move)[axis] != (offset_ + move)[axis] && elastic) move[axis] *= kOvershootGive;
    draggedThisFrame_ += move;
    SetOffset(elastic ? offset_ + move : Limited(offset_ + move));
}

void ScrollView::OnWheel(Vec2 notches) {
    // A plain wheel also turns a view that only scrolls sideways.
    const Vec2 move = axes_.y == 0 ? Vec2(notches.x - notches.y, 0) : Vec2(notches.x, -notches.y);
    velocity_ = {};
    SetOffset(Limited(offset_ + move * kUnitsPerNotch));
}

void ScrollView::OnDisable() {
    // Left set, it would keep LateUpdate from gliding or springing back once the view is enabled
    // again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Emptied before the time check, so that a frame without time does not hand its drag to the
    // next one as speed.
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (seconds <= 0) return;
    if (dragging_) {
        // At 60 frames a second the newest speed counts for about 28%. A finger held still feeds
        // in zeros, so the speed fades before release.
        velocity_ = glm::mix(dragged / seconds, velocity_, Decay(kVelocitySmoothing));
        return;
    }
    if (glm::length(velocity_) < kRestingSpeed) velocity_ = {};
    const Vec2 offset = offset_ + velocity_ * seconds;
    const Vec2 overshoot = offset - Limited(offset);
    for (const int axis : {0, 1}) velocity_[axis] *= Decay(overshoot[axis] == 0 ? kGlideDrag : kOvershootDrag);
    const bool springing = elastic && glm::length(overshoot) > 0.1f;
    // An overshoot of 0.1 or less, or one in a view that isn't elastic, is dropped at once, so the
    // content comes to rest exactly at its end.
    SetOffset(Limited(offset) + overshoot * (springing ? Decay(kSpringRate) : 0));
}

}  // namespace dunkora
