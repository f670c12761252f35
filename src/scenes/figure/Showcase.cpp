/*
 * Puts two glows behind a menu figure, the darker one flattened into a shadow, and scales the
 * figure by height / 2.8, so 560 gives 200.
 */
#include "scenes/figure/Showcase.h"

#include "scenes/kit/Surfaces.h"

namespace dunkora {

Figure BuildShowcaseFigure(Object& spot, float height, Color light) {
    kit::Glow(spot, 1.4f * height, light).At({0, height / 2});
    kit::Glow(spot, 0, kit::kInk).Sized(Vec2(0.85f, 0.18f) * height)->fit = Image::Fit::Stretch;
    Figure figure = BuildMenuFigure(spot);
    figure.root.Scaled(height / Figure::kHeight);
    return figure;
}

}  // namespace dunkora
