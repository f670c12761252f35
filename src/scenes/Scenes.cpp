#include "scenes/Scenes.h"

#include "platform/scene/Scene.h"

namespace dunkora {

void RegisterScenes() {}

}  // namespace dunkora
