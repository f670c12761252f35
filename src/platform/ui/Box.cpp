#include "platform/ui/Box.h"

#include "platform/render/Painter.h"

namespace dunkora {

void Box::Draw(Painter& painter, const Bounds& rect) const {
    // Under a solid border the fill stops short, or its smoothed edge would tinge the border's.
    const float inset = borderColor.a >= 1 ? borderWidth / 2 : 0;
    painter.FillRounded(rect.Inset(inset), radius - inset, color, bottomColor.value_or(color), softness);
    painter.StrokeRounded(rect, radius, borderWidth, borderColor);
}

}  // namespace dunkora
