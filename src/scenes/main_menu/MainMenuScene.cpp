#include "scenes/main_menu/MainMenuScene.h"

#include "scenes/main_menu/MainMenu.h"

namespace dunkora {

void BuildMainMenuScene() {
    MainMenu menu = BuildMenuFrame();

    BuildHomeTab(menu);

    BuildStatsPage(menu);
    BuildSettingsPage(menu);
    BuildCreditsPage(menu);

    BuildNotifications(menu);
}

}  // namespace dunkora
