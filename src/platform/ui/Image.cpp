/*
 * Works out where a sprite lands in a rectangle and which part of it shows.
 */
#include "platform/ui/Image.h"

#include "platform/render/Painter.h"

namespace dunkora {

void Image::Draw(Painter& painter, const Bounds& rect) const {
    if (!sprite || rect.IsEmpty()) return;
    if (fit == Fit::Sliced) return painter.DrawSliced(sprite, rect, color, borderScale);

    const Vec2 ratio = rect.Size() / sprite.Size();
    const float scale = fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    const Bounds area = fit == Fit::Stretch ? rect : Bounds::Around(rect.Centre(), sprite.Size() * scale);
    // Cover cuts here: a 100 x 50 sprite in a 100 x 100 rectangle scales to 200 x 100, so its
    // middle half shows.
    Bounds part = Bounds::Around(Vec2(0.5f), glm::min(rect.Size() / area.Size(), Vec2(1)));
    part.max = part.At({std::clamp(fillAmount, 0.f, 1.f), 1});
    painter.DrawSprite(sprite, area, color, part);
}

}  // namespace dunkora
