#pragma once

#include "presentation/look/CustomItemVisual.h"

namespace dunkora {

/// The picture on an item card, filling `parent`'s rectangle, which should be about square. Empty until `SetVisual`.
CustomItemVisual& BuildItemPicture(Object& parent);

}  // namespace dunkora
