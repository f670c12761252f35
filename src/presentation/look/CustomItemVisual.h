#pragma once

#include <vector>

#include "platform/ui/Image.h"

namespace dunkora {

struct CustomItem;

/// Draws one custom item on a card: the picture of its kind, in its colours.
class CustomItemVisual : public Component {
public:
    /// One picture for each `CustomItems::Kind`.
    std::vector<Ref<Object>> items;
    Ref<Image> ball, ballFill, jersey, jerseyGraphics;
    std::vector<Ref<Image>> armbands, pants;
    Ref<Image> leftShoe, leftShoeFill;

    /// An item of no known kind shows no picture.
    void SetVisual(const CustomItem& item);
};

}  // namespace dunkora
