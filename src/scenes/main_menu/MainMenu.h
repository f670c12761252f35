#pragma once

#include <array>
#include <string_view>

#include "core/menu/TabChanger.h"
#include "scenes/kit/Widget.h"
#include "scenes/shared/TopBar.h"

namespace dunkora {

class CurrencyExchangeBox;

/// The frame of the main menu, for the builders that fill its tabs and pages.
struct MainMenu {
    Object& canvas;
    TabChanger& tabChanger;
    TopBar topBar;
    /// The parent for dialogs; it fills the screen, in front of both bars.
    Object& dialogs;
    Object& exitBox;
    /// For badges, locks and hint arrows; by `tabEnum`.
    std::array<Ref<Object>, TabChanger::kNumTabs> tabButtons;
    /// For a purchase that is short of cash.
    Ref<CurrencyExchangeBox> exchangeBox;

    /// The room between the bars, at least 1280 by 532. It lies behind them, so it may be stretched over the screen.
    Object& Tab(tabEnum tab) const;
    /// The room under the top bar, at least 1280 by 636.
    Object& Page(screenEnum page) const;
    /// The same, with a title that the top bar takes whenever the page opens.
    Object& Page(screenEnum page, std::string_view titleTerm) const;
    Object& TabButtonOf(tabEnum tab) const;

    kit::Action GoTo(tabEnum tab, int subSection = 0, backAction back = backAction::None) const;
    kit::Action GoTo(screenEnum page, backAction back = backAction::CurrentTab) const;
};

/// Builds the empty frame: backdrops, tab and page roots, and both bars.
MainMenu BuildMenuFrame();

}  // namespace dunkora
