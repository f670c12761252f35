/*
 * Draws a sideways speed once, then each frame ages the object, destroys it when its time is up,
 * and otherwise moves and turns it.
 */
#include "presentation/effects/SimpleSpriteTranslate.h"

#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace dunkora {

void SimpleSpriteTranslate::Start() {
    speed_ = Random::Float(minSpeed, maxSpeed);
}

void SimpleSpriteTranslate::Update() {
    const float elapsed = Time::Delta();
    // Age also counts while animate is off, so an object at rest still expires.
    secondsAlive_ += elapsed;
    if (maxSecondsAlive > 0 && secondsAlive_ >= maxSecondsAlive) return object().Destroy();
    if (!animate) return;

    // The scale is left at 1 so that a large object drifts no faster. Turned by 90 degrees, a
    // speed_ of 2 moves it 2 units a second along the parent's +y.
    const Affine ownAxes = Affine::From(object().LocalPosition(), object().LocalRotation(), Vec2(1));
    object().SetLocalPosition(ownAxes(Vec2(speed_, verticalSpeed) * elapsed));
    object().SetLocalRotation(object().LocalRotation() + rotateSpeed * elapsed);
}

}  // namespace dunkora
