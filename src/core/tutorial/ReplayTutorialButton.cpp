/*
 * Resets the match flags in SessionVars before loading the scene, so that an earlier scrimmage,
 * practice or two-player choice does not mix with the tutorial.
 */
#include "core/tutorial/ReplayTutorialButton.h"

#include "core/model/SessionVars.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace dunkora {

void ReplayTutorialButton::OnClick() {
    SessionVars& session = *SessionVars::instance;
    session.twoPlayerMode = false;
    session.goToScrimmage = false;
    session.goToPractice = false;
    session.goToTutorial = true;
    Time::SetScale(1);
    Scene::Load(scene);
}

}  // namespace dunkora
