/*
 * Copies the parent's drawn position in each late update, and stays put when there is no parent.
 */
#include "presentation/look/Tail.h"

#include "platform/scene/Object.h"
#include "presentation/look/FigureOrder.h"

namespace dunkora {

void Tail::SetSortingLayerName(std::string_view name) {
    trailRenderer->sortingOrder = figure_order::Of(name, figure_order::kTrail);
}

void Tail::LateUpdate() {
    if (parent) object().SetPosition(parent->DrawnPosition());
}

}  // namespace dunkora
