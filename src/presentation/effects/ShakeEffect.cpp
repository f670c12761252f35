/*
 * Puts the object at a fresh random offset from its stored place each frame, so that offsets never
 * add up, until the time has run down.
 */
#include "presentation/effects/ShakeEffect.h"

#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace dunkora {

void ShakeEffect::Shake(float duration, float amt) {
    shakeDuration = duration;
    shakeAmount = amt;
}

// Has to come before OnEnable, which already reads objTransform.
void ShakeEffect::Awake() {
    if (!objTransform) objTransform = object();
}

void ShakeEffect::OnEnable() {
    originalPos_ = objTransform->LocalPosition();
}

void ShakeEffect::Update() {
    if (shakeDuration > 0) {
        objTransform->SetLocalPosition(originalPos_ + Random::InsideUnitSphere() * shakeAmount);
        // With a decreaseFactor of 2, a shake of 1 second is over in half a second.
        shakeDuration -= Time::Delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        objTransform->SetLocalPosition(originalPos_);
    }
}

}  // namespace dunkora
