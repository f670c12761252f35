#include "core/layout/WorldObjectInUI.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace dunkora {

void WorldObjectInUI::Start() {
    Vec2 position = uiParent->Position();
    // A canvas has units of its own, so the way from it to the world leads through the screen.
    if (uiParent->GetInParents<Canvas>() && !object().GetInParents<Canvas>())
        if (const Camera* camera = Scene::FindFirst<Camera>())
            position = camera->ScreenToWorld(Canvas::ToScreen()(position));
    object().SetPosition(position);
}

}  // namespace dunkora
