/*
 * Links each scene name to the function that builds the scene.
 */
#include "scenes/Scenes.h"

#include "platform/scene/Scene.h"
#include "scenes/dev/DevScene.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/matchup/MatchupScene.h"
#include "scenes/results/ResultsScene.h"
#include "scenes/roster/RosterScenes.h"
#include "scenes/startup/StartupScenes.h"
#include "scenes/zindle/ZindleScenes.h"

namespace dunkora {

void RegisterScenes() {
    // No scene is built here, as the functions are only handed over. Some names differ from their
    // builders, such as "MainUI" for BuildMainMenuScene and "GameResults" for BuildResultsScene,
    // so search by the string when tracing a scene.
    Scene::Register("GamePlay", BuildGamePlayScene);
    Scene::Register("Zindle", BuildZindleScene);
    Scene::Register("ZindleStartup", BuildZindleStartupScene);
    Scene::Register("Startup", BuildStartupScene);
    Scene::Register("FirstLaunchIntro", BuildIntroScene);
    Scene::Register("NameTeam", BuildNameTeamScene);
    Scene::Register("MainUI", BuildMainMenuScene);
    Scene::Register("Matchup", BuildMatchupScene);
    Scene::Register("GameResults", BuildResultsScene);
    Scene::Register("Dev", BuildDevScene);
}

}  // namespace dunkora
