#pragma once

#include "scenes/figure/Figure.h"

namespace dunkora {

/// A menu figure on the origin of `spot`, `height` canvas units tall, with a shadow at its feet and `light` behind it.
Figure BuildShowcaseFigure(Object& spot, float height, Color light);

}  // namespace dunkora
