/*
 * Moves its object to the destination after a delay, while a separate routine plays the sounds.
 * That routine destroys the object 2.25 seconds after it starts, wherever the flight has got to.
 */
#include "presentation/effects/CurrencyCollectionAnim.h"

#include "core/audio/GameSounds.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {

Routine CurrencyCollectionAnim::Chime() {
    GameSounds::instance->Play_ascend_chime_bright_2();
    co_await Seconds(0.75);
    GameSounds::instance->Play_chime_2_beeps_2();
    GameSounds::instance->Play_ascend_chime_bright_2();
    co_await Seconds(0.25);
    GameSounds::instance->Play_chime_2_beeps_2();
    co_await Seconds(0.25);
    GameSounds::instance->Play_chime_2_beeps_2();
    co_await Seconds(1);
    object().Destroy();
}

void CurrencyCollectionAnim::Update() {
    timeSinceEnabled_ += Time::Delta();
    if (timeSinceEnabled_ <= moveDelay) return;
    const Vec2 here = object().Position();
    const Vec2 way = destination->Position() - here;
    const float step = moveSpeed * Time::Delta();
    // The last step is cut to the distance left, which prevents overshooting and never normalises
    // a zero vector.
    object().SetPosition(here + (glm::length(way) <= step ? way : glm::normalize(way) * step));
}

}  // namespace dunkora
