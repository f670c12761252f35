#pragma once

#include <string_view>

#include "presentation/look/HeadVisual.h"

namespace dunkora {

/// A head of UI images that fills `parent`'s rectangle, which should be square. The skull takes the middle half; the
/// rest is room for hair. Call `SetVisual` to give it a face.
HeadVisual& BuildMenuHead(Object& parent);

/// Makes `head`, whose origin is the top of the neck, a head of sprites sorted among a figure's limbs.
HeadVisual& AddFigureHead(Object& head, std::string_view sortingLayerName);

}  // namespace dunkora
