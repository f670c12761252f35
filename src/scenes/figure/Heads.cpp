/*
 * Builds the same stack of head layers either from UI images for menus or from sprites for a
 * figure. One table pairs the object names with the fields of HeadVisual, and both builders walk
 * it from back to front, so a layer added there appears in both.
 */
#include "scenes/figure/Heads.h"

#include <array>

#include "platform/scene/Object.h"
#include "presentation/look/FigureOrder.h"

namespace dunkora {
namespace {

struct NamedLayer {
    const char* name;
    HeadLayer HeadVisual::*layer;
};

constexpr std::array<NamedLayer, 9> kLayersBackToFront{{
    {"HairBehind", &HeadVisual::hairBehind},
    {"HeadShape", &HeadVisual::head},
    {"HeadOutline", &HeadVisual::headOutline},
    {"Mouth", &HeadVisual::mouth},
    {"Face", &HeadVisual::face},
    {"Hair", &HeadVisual::hair},
    {"Eyes", &HeadVisual::eyes},
    {"Nose", &HeadVisual::nose},
    {"Brows", &HeadVisual::brows},
}};

/// The art leaves more room behind the head than before it; this shift, a share of the frame, centres the skull.
constexpr Vec2 kSkullCentring{-0.045f, 0.02f};

}  // namespace

HeadVisual& BuildMenuHead(Object& parent) {
    // Both corners move by the same amount, so the head keeps the parent's size and runs from
    // (-0.045, 0.02) to (0.955, 1.02).
    Object& head = parent.AddChild("MenuHead").Spanning(kSkullCentring, kSkullCentring + 1.f);
    auto& visual = head.Add<HeadVisual>();
    for (const auto& [name, layer] : kLayersBackToFront)
        (visual.*layer).image = head.AddChild(name).Stretched().Add<Image>();

    // The mouth's frame is 1 / kMenuMouthScale of the head's: a scale of 2 would give a span from
    // 0.25 to 0.75.
    const Vec2 halfMouth(0.5f / HeadVisual::kMenuMouthScale);
    visual.mouth.image->object().Spanning(Anchor::Centre - halfMouth, Anchor::Centre + halfMouth);
    return visual;
}

HeadVisual& AddFigureHead(Object& head, std::string_view sortingLayerName) {
    auto& visual = head.Add<HeadVisual>();
    const int order = figure_order::Of(sortingLayerName, figure_order::kHead);
    for (const auto& [name, layer] : kLayersBackToFront)
        (visual.*layer).renderer = head.AddChild(name).Add<SpriteRenderer>(Sprite(), order);
    visual.hat = head.AddChild("Hat").Add<SpriteRenderer>(Sprite(), order);
    // Overrides the shared order given in the loop.
    visual.hairBehind.renderer->sortingOrder = figure_order::Of(sortingLayerName, figure_order::kHairBehind);
    return visual;
}

}  // namespace dunkora
