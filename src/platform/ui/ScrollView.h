#pragma once

#include "platform/ui/Control.h"

namespace dunkora {

/// A clipped window on a larger content object, moved by drag (with inertia and springy ends) and by the wheel.
class ScrollView final : public Control {
public:
    enum class Axes { Vertical, Horizontal, Both };

    /// Makes `window` a scroll view, with an empty content child that spans it across the scrolling direction.
    /// Size the content, or give it a layout that fits its size.
    static ScrollView& AddTo(Object& window, Axes axes);

    /// Whether a drag can pull the content past its ends.
    bool elastic = true;

    Object& Content() const { return *content_; }
    /// From 0 (left, bottom) to 1 (right, top). It starts at the top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// How far the window's top left is from the content's, rightward and downward.
    Vec2 Offset() const { return offset_; }
    /// The largest offset.
    Vec2 Range() const;
    /// Scrolls just far enough for `item`, somewhere in the content, to be seen whole.
    void Reveal(const Object& item);

private:
    bool Scrolls() const override { return true; }
    void OnGrab() override { velocity_ = {}; }
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override { dragging_ = false; }
    void OnWheel(Vec2 notches) override;
    void OnDisable() override;
    void LateUpdate() override;
    /// After layouts have sized the content.
    int UpdateOrder() const override { return 600; }
    void SetOffset(Vec2 offset);
    Vec2 Limited(Vec2 offset) const { return glm::clamp(offset, Vec2(0), Range()); }

    Ref<Object> content_;
    /// 1 on an axis that scrolls, else 0.
    Vec2 axes_{};
    Vec2 offset_{};
    Vec2 draggedThisFrame_{};
    Vec2 velocity_{};
    bool dragging_ = false;
};

}  // namespace dunkora
