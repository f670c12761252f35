#include "scenes/shared/PersistentObjects.h"

#include "platform/scene/Scene.h"

namespace dunkora {

void BuildPersistentObjects() {}

}  // namespace dunkora
