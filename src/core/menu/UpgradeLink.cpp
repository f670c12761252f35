/*
 * Records a player's kind and number in the session state, then switches the main menu to the
 * upgrade page.
 */
#include "core/menu/UpgradeLink.h"

#include "core/audio/GameSounds.h"
#include "core/menu/TabChanger.h"
#include "core/model/SessionVars.h"
#include "platform/scene/Scene.h"
#include "roster/model/Player.h"

namespace dunkora {

void GoToUpgradeScreenFor(const Player& player) {
    GameSounds::instance->Play_one_dribble();
    auto& session = *SessionVars::instance;
    session.showingBackups = player.isBackup;
    session.showingFemales = player.isFemale;
    // Each pairing of the two flags has its own slot, so the other three selections stay as they
    // are.
    session.SelectedNum(player.isBackup, player.isFemale) = player.num;
    Navigation().currentBackAction = backAction::CurrentTab;
    Scene::Find<TabChanger>("BottomNavBar")->SetToScreen(screenEnum::Upgrade);
}

}  // namespace dunkora
