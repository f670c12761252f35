/*
 * Recolours the whole strip on each call, so an index outside it leaves every tab inactive.
 */
#include "core/widgets/TabDisplayer.h"

namespace dunkora {

void TabDisplayer::SetActiveTab(int tabNum) {
    for (int i = 0; i < std::ssize(tabImages); ++i) tabImages[i]->color = i == tabNum ? activeColor : notActiveColor;
    initiated_ = true;
}

void TabDisplayer::Start() {
    if (!initiated_) SetActiveTab(0);
}

}  // namespace dunkora
