#include "core/hints/ClearOfPlayers.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"

namespace dunkora {
namespace {

/// It goes at once, and comes back this quickly once the player has moved on.
constexpr float kFadeInSeconds = 0.2f;

/// A sprite's bounds, wide enough for it to face either way.
Bounds EitherWay(const Bounds& bounds) {
    const float half = std::max(-bounds.min.x, bounds.max.x);
    return {{-half, bounds.min.y}, {half, bounds.max.y}};
}

/// Whether anything drawn on `object` or below it, brought to the screen by `toScreen`, meets `area`.
bool Meets(const Object& object, const Affine& toScreen, const Bounds& area) {
    if (!object.IsActive()) return false;
    const Affine here = toScreen * object.Place(Object::Pose::Drawn).transform;
    for (const auto& component : object.Components()) {
        const auto* drawn = dynamic_cast<const Drawable*>(component.get());
        if (!drawn || !drawn->IsLive()) continue;
        const auto* picture = dynamic_cast<const SpriteRenderer*>(drawn);
        const Bounds bounds = picture ? EitherWay(picture->sprite.WorldBounds()) : object.Rect();
        if (!here(bounds).Intersection(area).IsEmpty()) return true;
    }
    return std::ranges::any_of(object.Children(), [&](const auto& child) { return Meets(*child, toScreen, area); });
}

}  // namespace

void ClearOfPlayers::LateUpdate() {
    const Placement placement = object().Place(Object::Pose::Drawn);
    const Bounds area = (Canvas::ToScreen() * placement.transform)(placement.rect);
    bool overPlayer = false;
    for (const Camera* camera : Scene::FindAll<Camera>()) {
        if (!camera->IsLive() || !camera->drawsToScreen) continue;
        const Affine toScreen = camera->Projection(camera->PixelRect());
        for (const auto& player : players)
            overPlayer = overPlayer || (player && Meets(*player, toScreen, area.Intersection(camera->PixelRect())));
    }
    object().alpha = overPlayer ? 0 : std::min(1.f, object().alpha + Time::UnscaledDelta() / kFadeInSeconds);
}

}  // namespace dunkora
