#pragma once

#include "platform/scene/Services.h"

namespace dunkora {

/// The main menu's tabs.
enum class tabEnum { NotSet = -1, Home, Players, Supplies, Deals, TwoPlayer, Tour };

/// The main menu's full-screen pages.
enum class screenEnum { NotSet = -1, Stats, Settings, Customize, Upgrade, Credits, TeamDetails, Players, OpenBag };

/// Where the back button leads.
enum class backAction { None, CurrentTab, Settings, Matchup, StartingPlayers };

/// What the main menu shows. It outlives scenes: another scene sets the tab before it loads "MainUI", and the menu
/// opens there.
struct NavigationState {
    tabEnum currentTabNum = tabEnum::Home;
    screenEnum currentScreenNum = screenEnum::NotSet;  ///< `NotSet` while a tab is shown.
    backAction currentBackAction = backAction::None;   ///< The back button shows unless this is `None`.
    int subSection = 0;                                ///< The part of the tab to open, such as a kind of bag.
    float bottomNavSlideInDelay = 0;                   ///< Seconds for which the next tab switch holds the bar back.
};

inline NavigationState& Navigation() {
    return PerLaunch<NavigationState>();
}

}  // namespace dunkora
