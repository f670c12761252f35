/*
 * Loads a scene on a click or, if enabled, on the Escape key, restoring normal time first so that
 * a changed time scale does not carry over into the new scene.
 */
#include "core/startup/SceneChanger.h"

#include "core/audio/GameSounds.h"
#include "core/dialog/ModalDialog.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "roster/model/TeamName.h"

namespace dunkora {

void SceneChanger::GoToScene(const std::string& name) {
    Time::SetScale(1);
    GameSounds::instance->Play_one_dribble();
    // This detour returns before tabNum is applied, so the menu's tab stays unchanged.
    if (name == "MainUI" && !TeamName::HasTeamName()) {
        Scene::Load("NameTeam");
        return;
    }
    if (tabNum != tabEnum::NotSet) Navigation().currentTabNum = tabNum;
    Scene::Load(name);
}

void SceneChanger::FixedUpdate() {
    if (callWhenEscapeIsPressed && Input::KeyReleased(Key::Escape) && ModalDialog::BackKeyIsFor()) OnClick();
}

}  // namespace dunkora
