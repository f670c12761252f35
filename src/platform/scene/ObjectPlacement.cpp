/*
 * Works out where an object lies from its anchors, pivot, local position, rotation and scale,
 * going up through its parents on each request, with no stored result to keep up to date. The
 * anchors and the parent's rectangle give a point and a size; the local position is an offset from
 * that point, and the pivot sits there. The layout methods only rewrite these few fields, so a
 * later change of the parent's size carries through by itself.
 */
#include "platform/Log.h"
#include "platform/scene/Object.h"

namespace dunkora {

void Object::SetLocalPosition(Vec2 position) {
    if (!IsFinite(position)) return Log::Error("{} was given a position that is not finite", name);
    if (position == position_) return;
    position_ = position;
    // A position set by hand shows at once, without the leftover offset from the last physics
    // step.
    drawnOffset_ = {};
}

void Object::SetPosition(Vec2 position) {
    if (!parent_) return SetLocalPosition(position);
    const Placement parent = parent_->Place();
    // The reverse of `PlaceWithin`: the point is brought into the parent's space, and what the
    // anchors already contribute is taken off.
    SetLocalPosition(parent.transform.Inverse()(position) - AnchorPoint(parent.rect));
}

void Object::SetLocalRotation(float degrees) {
    if (!std::isfinite(degrees)) return Log::Error("{} was given a rotation that is not finite", name);
    rotation_ = degrees;
    drawnTurn_ = 0;
}

float Object::Rotation() const {
    return rotation_ + (parent_ ? parent_->Rotation() : 0);
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0));
}

float Object::DrawnRotation() const {
    return rotation_ + drawnTurn_ + (parent_ ? parent_->DrawnRotation() : 0);
}

Placement Object::Place(Pose pose) const {
    return PlaceWithin(parent_ ? parent_->Place(pose) : Placement{}, pose);
}

Placement Object::PlaceWithin(const Placement& parent, Pose pose) const {
    const bool drawn = pose == Pose::Drawn;
    const Affine local =
        Affine::From(AnchorPoint(parent.rect) + position_, rotation_ + (drawn ? drawnTurn_ : 0), scale_);
    Placement placement{parent.transform * local, RectWithin(parent.rect)};
    // Added after the parent's transform, so this offset is in world units and is not turned or
    // scaled by the parent.
    if (drawn) placement.transform.origin += drawnOffset_;
    return placement;
}

Vec2 Object::AnchorPoint(const Bounds& parent) const {
    return parent.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Bounds Object::RectWithin(const Bounds& parent) const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 with an extra size of -20 give a width of 80;
    // a pivot of 0.5 puts it from -40 to 40.
    const Vec2 size = parent.Size() * (anchorMax_ - anchorMin_) + extraSize_;
    return {-size * pivot_, size * (1.f - pivot_)};
}

Bounds Object::Rect() const {
    // Where the anchors meet, the parent's size counts for nothing, so the walk up the tree is
    // spared.
    return RectWithin(parent_ && anchorMin_ != anchorMax_ ? parent_->Rect() : Bounds{});
}

Object& Object::At(Vec2 localPosition) {
    SetLocalPosition(localPosition);
    return *this;
}

Object& Object::Scaled(float scale) {
    SetLocalScale(scale);
    return *this;
}

Object& Object::Sized(Vec2 size) {
    return WithWidth(size.x).WithHeight(size.y);
}

Object& Object::WithWidth(float width) {
    // The anchors close up on the point where the pivot already hung, so a stretched side gets a
    // fixed width without its pivot moving.
    anchorMin_.x = anchorMax_.x = std::lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
    extraSize_.x = width;
    return *this;
}

Object& Object::WithHeight(float height) {
    anchorMin_.y = anchorMax_.y = std::lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
    extraSize_.y = height;
    return *this;
}

Object& Object::Anchored(Vec2 anchor, Vec2 offset) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    return At(offset);
}

Object& Object::Pivoted(Vec2 pivot) {
    pivot_ = pivot;
    return *this;
}

Object& Object::Stretched(Insets insets) {
    return Spanning(Anchor::BottomLeft, Anchor::TopRight, insets);
}

Object& Object::Spanning(Vec2 from, Vec2 to, Insets insets) {
    anchorMin_ = glm::min(from, to);
    anchorMax_ = glm::max(from, to);
    extraSize_ = -Vec2(insets.left + insets.right, insets.bottom + insets.top);
    // With insets of 10 left and 20 right, a pivot of 0.5 and a parent 100 wide, the extra size is
    // -30 and the position -5, so the rectangle runs from 10 to 80.
    return At(Vec2(insets.left, insets.bottom) + extraSize_ * pivot_);
}

Object& Object::Docked(Edge edge, float thickness, Insets insets) {
    // The strip spans the edge's two ends, and a negative inset on the far side gives it its thickness.
    switch (edge) {
        case Edge::Left:
            // A left inset of 5 and a thickness of 40 make the right one -45, hence an extra size
            // of 40. The pivot is set before `Spanning`, which reads it to find the position.
            insets.right = -insets.left - thickness;
            return Pivoted(Anchor::Left).Spanning(Anchor::BottomLeft, Anchor::TopLeft, insets);
        case Edge::Right:
            insets.left = -insets.right - thickness;
            return Pivoted(Anchor::Right).Spanning(Anchor::BottomRight, Anchor::TopRight, insets);
        case Edge::Top:
            insets.bottom = -insets.top - thickness;
            return Pivoted(Anchor::Top).Spanning(Anchor::TopLeft, Anchor::TopRight, insets);
        case Edge::Bottom:
            insets.top = -insets.bottom - thickness;
            return Pivoted(Anchor::Bottom).Spanning(Anchor::BottomLeft, Anchor::BottomRight, insets);
    }
    return *this;
}

void Object::PlaceCentre(Vec2 centre) {
    const Bounds parent = parent_->Rect();
    // The rectangle's middle may lie away from its pivot, so that distance is taken off along with
    // the anchor point. As y points up, a centre below the parent's top edge has a negative y.
    const Vec2 wanted = parent.At(Anchor::TopLeft) + centre - RectWithin(parent).Centre() - AnchorPoint(parent);
    const glm::bvec2 stretched{anchorMin_.x != anchorMax_.x, anchorMin_.y != anchorMax_.y};
    At({stretched.x ? position_.x : wanted.x, stretched.y ? position_.y : wanted.y});
}

}  // namespace dunkora
