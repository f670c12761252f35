#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace dunkora {

/// Places its object's active children in a row, a column or a grid, every frame, by their sizes. A child that is
/// stretched across a row or a column stays so. To animate a child's position, move something inside it.
class Layout final : public Component {
public:
    enum class Flow { Row, Column, Grid };

    explicit Layout(Flow direction, float gap = 0) : flow(direction), spacing(gap) {}

    Flow flow;
    float spacing;
    Insets padding;
    /// Where the children gather in the rectangle: one of the `Anchor` points.
    Vec2 alignment = Anchor::Centre;
    /// Gives the object the length that its children need: a row's width, a column's or a grid's height.
    bool fitSize = false;
    /// The same the other way: a row's height, a column's width, or the width of a grid with a set number of columns.
    bool fitBreadth = false;
    /// Shares the object's length equally among the children of a row or a column.
    bool shareLength = false;
    /// Of a grid, whose cells are as large as its largest child; 0 is as many as fit.
    int columns = 0;

private:
    void LateUpdate() override { FitSize(); }
    void FitSize() override;
    int UpdateOrder() const override { return 500; }
    void ArrangeLine(const std::vector<Object*>& children);
    void ArrangeGrid(const std::vector<Object*>& children);
    Vec2 Room() const;
    Vec2 CornerFor(Vec2 extent) const;
};

}  // namespace dunkora
