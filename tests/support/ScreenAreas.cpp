/*
 * Measures what reached the screen by walking the items of its views, not by reading the layout.
 */
#include "support/ScreenAreas.h"

#include "platform/render/View.h"

namespace dunkora {
namespace {

bool IsAtOrUnder(const Object* object, const Object& top) {
    for (; object; object = object->Parent())
        if (object == &top) return true;
    return false;
}

}  // namespace

Bounds DrawnBounds(const Object& object, bool withChildren) {
    // Starts inside out, so that the first visible area sets both corners. With nothing drawn, min
    // stays above max.
    Bounds drawn{Vec2(1e9f), Vec2(-1e9f)};
    for (const View& view : View::OfScreen())
        for (const View::Item& item : view.items) {
            const Object& owner = item.part->object();
            if (&owner != &object && !(withChildren && IsAtOrUnder(&owner, object))) continue;
            const Bounds area = item.toTarget(item.rect).Intersection(item.clip);
            if (area.IsEmpty()) continue;
            drawn = {glm::min(drawn.min, area.min), glm::max(drawn.max, area.max)};
        }
    return drawn;
}

float DrawnTextSize(const Text& text) {
    // The length of a transformed upright unit vector is the vertical scale: a drawn size of 20
    // under a scale of 1.5 gives 30.
    for (const View& view : View::OfScreen())
        for (const View::Item& item : view.items)
            if (item.part == &text) return text.DrawnSize() * glm::length(item.toTarget.linear * Vec2(0, 1));
    return 0;
}

}  // namespace dunkora
