#pragma once

namespace dunkora {

class DealsScreen;
struct MainMenu;

/// The "MainUI" scene.
void BuildMainMenuScene();

// Its parts, each in a file of its own.
void BuildExchangeBox(MainMenu& menu);
void BuildHomeTab(MainMenu& menu);
void BuildTwoPlayerTab(MainMenu& menu);
void BuildTourTab(MainMenu& menu);
void BuildStatsPage(MainMenu& menu);
void BuildSettingsPage(MainMenu& menu);
void BuildCreditsPage(MainMenu& menu);
void BuildSuppliesTab(MainMenu& menu);
void BuildDealsTab(MainMenu& menu);
void BuildOpenBagPage(MainMenu& menu, DealsScreen& deals);
void BuildCustomizePage(MainMenu& menu);
void BuildNotifications(MainMenu& menu);

}  // namespace dunkora
