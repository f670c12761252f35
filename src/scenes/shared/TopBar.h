#pragma once

#include "core/menu/TopNavBar.h"
#include "scenes/kit/Buttons.h"

namespace dunkora {

struct TopBar {
    TopNavBar& nav;
    /// Both start hidden and without an action: a scene shows and binds those it needs.
    kit::TileWidget backButton;
    kit::TileWidget settingsButton;
    /// Beside the gold balance.
    kit::TileWidget plusButton;
};

/// The bar along the top of `canvas`, `kit::kTopBarHeight` tall.
TopBar BuildTopBar(Object& canvas);

}  // namespace dunkora
