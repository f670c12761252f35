/*
 * Keeps a size that was set from outside, by clearing the fit flag with which a text or a layout
 * would follow its content in that direction.
 */
#include "scenes/kit/Widget.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace dunkora::kit {

Object& HoldWidth(Object& object) {
    if (auto* text = object.Get<Text>()) text->fitWidth = false;
    // A row's length is its width, so `fitSize` governs it; in the other flows the width is the
    // breadth.
    if (auto* layout = object.Get<Layout>())
        (layout->flow == Layout::Flow::Row ? layout->fitSize : layout->fitBreadth) = false;
    return object;
}

Object& HoldHeight(Object& object) {
    if (auto* text = object.Get<Text>()) text->fitHeight = false;
    if (auto* layout = object.Get<Layout>())
        (layout->flow == Layout::Flow::Row ? layout->fitBreadth : layout->fitSize) = false;
    return object;
}

}  // namespace dunkora::kit
