/*
 * Measures children, optionally resizes its own object to them, then places them. FitSize goes
 * down into the active children first, since a parent's arrangement rests on their final sizes.
 * Corners are reckoned from the top left with y down, and the sign of y is turned only when a
 * child is placed.
 */
#include "platform/ui/Layout.h"

namespace dunkora {

void Layout::FitSize() {
    std::vector<Object*> children;
    for (const auto& child : object().Children()) {
        if (!child->IsActiveSelf()) continue;
        child->FitSize();
        children.push_back(child.get());
    }
    if (flow == Flow::Grid)
        ArrangeGrid(children);
    else
        ArrangeLine(children);
}

Vec2 Layout::Room() const {
    return object().Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

/// The top left of something of that extent, aligned in the room; from the object's top left, y down.
Vec2 Layout::CornerFor(Vec2 extent) const {
    // An alignment y of 1 is the top. Centred content that is larger than the room sticks out
    // equally on both sides.
    return Vec2(padding.left, padding.top) + (Room() - extent) * Vec2(alignment.x, 1 - alignment.y);
}

void Layout::ArrangeLine(const std::vector<Object*>& children) {
    const int axis = flow == Flow::Row ? 0 : 1;
    const auto setLength = [axis](Object& target, float length) {
        axis == 0 ? target.WithWidth(length) : target.WithHeight(length);
    };
    const auto count = static_cast<float>(children.size());
    float length = spacing * std::max(count - 1, 0.f);
    // Three children in a room of 320 with a spacing of 10 get (320 - 20) / 3 = 100 each.
    if (shareLength)
        for (Object* child : children) setLength(*child, (Room()[axis] - length) / count);
    for (const Object* child : children) length += child->Size()[axis];
    if (fitSize)
        setLength(object(), length + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom));

    if (fitBreadth) {
        float breadth = 0;
        for (const Object* child : children) breadth = std::max(breadth, child->Size()[1 - axis]);
        axis == 0 ? object().WithHeight(breadth + padding.top + padding.bottom)
                  : object().WithWidth(breadth + padding.left + padding.right);
    }

    // Comes after the object's own resizing, because CornerFor reads its present size.
    float along = CornerFor(Vec2(length))[axis];
    for (Object* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = CornerFor(size);
        corner[axis] = along;
        child->PlaceCentre((corner + size / 2.f) * Vec2(1, -1));
        along += size[axis] + spacing;
    }
}

void Layout::ArrangeGrid(const std::vector<Object*>& children) {
    // At least one unit each way, so that children without a size do not make the pitch zero when
    // there is no spacing.
    Vec2 cell{1, 1};
    for (const Object* child : children) cell = glm::max(cell, child->Size());
    const Vec2 pitch = cell + spacing;
    const int count = static_cast<int>(children.size());
    // The last column needs no gap after it, hence the added spacing: a room of 320 with cells of
    // 100 and gaps of 10 holds 330 / 110 = 3.
    const int across = columns > 0 ? columns : std::max(static_cast<int>((Room().x + spacing) / pitch.x), 1);
    // Rows round up: 7 children in 3 columns make (7 + 2) / 3 = 3. With no children the extent
    // would be negative in y, so it is held at 0.
    const Vec2 extent = glm::max(Vec2(across, (count + across - 1) / across) * pitch - spacing, Vec2(0));
    if (fitSize) object().WithHeight(extent.y + padding.top + padding.bottom);
    // Needs a set number of columns, since otherwise the number is itself taken from the width.
    if (fitBreadth && columns > 0) object().WithWidth(extent.x + padding.left + padding.right);

    const Vec2 first = CornerFor(extent) + cell / 2.f;
    for (int i = 0; i < count; ++i)
        children[i]->PlaceCentre((first + Vec2(i % across, i / across) * pitch) * Vec2(1, -1));
}

}  // namespace dunkora
