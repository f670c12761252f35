/*
 * Creates one tagged object for each of several model components, then calls the builders for ads,
 * sound effects, music and system dialogs.
 */
#include "scenes/shared/PersistentObjects.h"

#include "core/model/AnalyticsManager.h"
#include "core/model/NotificationQueue.h"
#include "core/model/SessionVars.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Scene.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/shared/Sounds.h"
#include "scenes/shared/SystemDialogs.h"

namespace dunkora {
namespace {

/// An object named and tagged after its one component.
template <class T>
void BuildSingleton(const char* name) {
    Object& object = Scene::Create(name);
    object.tag = name;
    object.Add<T>();
}

}  // namespace

// Meant to run once. Only `BuildMusic` looks for an earlier object of its own; a second call would
// go through `Scene::Create` again for each of the singletons.
void BuildPersistentObjects() {
    BuildSingleton<SessionVars>("SessionVars");
    BuildSingleton<AnalyticsManager>("AnalyticsManager");
    BuildSingleton<PlayFabManager>("PlayFabManager");
    BuildSingleton<CharacterSprites>("CharacterSprites");
    BuildSingleton<CustomItems>("CustomItems");
    BuildSingleton<NotificationQueue>("NotificationQueue");
    BuildAdObjects();
    BuildGameSounds();
    BuildMusic();
    BuildSystemDialogs();
}

}  // namespace dunkora
