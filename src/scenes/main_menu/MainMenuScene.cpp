/*
 * Assembles the main menu by building the frame first and then handing the one `MainMenu` to the
 * builders of its parts. The achievements view and the season-complete panel need less: they get
 * just the parent for dialogs.
 */
#include "scenes/main_menu/MainMenuScene.h"

#include "scenes/main_menu/MainMenu.h"
#include "scenes/online/OnlineDialogs.h"
#include "scenes/roster/RosterScenes.h"

namespace dunkora {

void BuildMainMenuScene() {
    MainMenu menu = BuildMenuFrame();
    BuildExchangeBox(menu);

    BuildHomeTab(menu);
    BuildTwoPlayerTab(menu);
    BuildTourTab(menu);
    BuildPlayersTab(menu);

    BuildPlayersPage(menu);
    BuildUpgradePage(menu);
    BuildTeamPage(menu);
    BuildStatsPage(menu);
    BuildSettingsPage(menu);
    BuildCreditsPage(menu);

    BuildSuppliesTab(menu);
    BuildDealsTab(menu);
    BuildCustomizePage(menu);

    BuildAchievementsView(menu.dialogs);
    BuildSeasonCompletePanel(menu.dialogs);
    BuildNotifications(menu);
}

}  // namespace dunkora
