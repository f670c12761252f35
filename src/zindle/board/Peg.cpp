/*
 * Drives the look of a peg from one clock, the seconds since its last hit. A collision sets that
 * clock to zero, starts the shake and, depending on the kind of peg, plays a sound or shows the
 * first colour. FixedUpdate then reads the clock to fade the halo and pick the later colours, and
 * from 0.75 s on leaves the sprite to Twinkle, which keeps a second clock.
 */
#include "zindle/board/Peg.h"

#include <algorithm>

#include "core/audio/GameSounds.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "presentation/effects/ShakeEffect.h"

namespace dunkora {
namespace {

struct Jolt {
    float seconds;
    float radius;
};
constexpr Jolt kLongJolt{0.95f, 0.275f};
constexpr Jolt kShortJolt{0.65f, 0.045f};

// Seconds after a hit.
constexpr float kSecondColorFrom = 0.1f;
constexpr float kThirdColorFrom = 0.25f;
constexpr float kTwinkleFrom = 0.75f;

constexpr float kTwinkleSeconds = 0.15f;
constexpr float kLongestHeadStartSeconds = 3;

}  // namespace

void Peg::Awake() {
    origColor_ = sprite->color;
}

void Peg::Start() {
    secondsSinceChangingRandomColor_ = Random::Float(0, kLongestHeadStartSeconds);
}

void Peg::OnCollisionEnter(Collider& /*other*/) {
    secondsSinceBeingHit_ = 0;
    const Jolt jolt = isLong ? kLongJolt : kShortJolt;
    shakeEffect->Shake(jolt.seconds, jolt.radius);
    if (isLong)
        GameSounds::instance->Play_ball_dribble();
    else
        sprite->color = hitColor1;
}

void Peg::FixedUpdate() {
    secondsSinceBeingHit_ += Time::Delta();
    // Falls in a straight line from 1 at the hit, through about 0.67 at 0.25 s, to 0 at 0.75 s;
    // the clamp holds it there while the clock runs on.
    halo->color.a = std::max(1 - secondsSinceBeingHit_ / kTwinkleFrom, 0.f);
    if (secondsSinceBeingHit_ >= kTwinkleFrom)
        Twinkle();
    else if (secondsSinceBeingHit_ >= kThirdColorFrom)
        sprite->color = hitColor3;
    else if (secondsSinceBeingHit_ >= kSecondColorFrom)
        sprite->color = hitColor2;
}

void Peg::Twinkle() {
    secondsSinceChangingRandomColor_ += Time::Delta();
    if (secondsSinceChangingRandomColor_ < kTwinkleSeconds) return;
    secondsSinceChangingRandomColor_ = 0;
    // The draw may repeat the colour already showing, so the changes come at uneven multiples of
    // the interval.
    sprite->color = Random::Chance(50) ? origColor_ : hitColor3;
}

}  // namespace dunkora
