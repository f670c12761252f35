/*
 * Switches the ball between being carried and falling freely, and answers its collisions with
 * sound and vibration. Reset hands it to the hover component as a kinematic body, and Drop
 * reverses both. Once a slot has reported the ball, bounces go to a fading, limited series instead
 * of the random board sounds, until the next Reset.
 */
#include "zindle/board/Zindle.h"

#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr float kTrailDelaySeconds = 0.5f;
/// Tips over a ball that has come to balance on a peg.
constexpr float kCouldBeStuckSeconds = 10;
constexpr Vec2 kNudgeForce{0.02f, 0};

constexpr int kMaxBouncesInSlot = 7;
constexpr float kVolumeLostPerBounce = 0.33f;
constexpr int kThudPercent = 10;
/// Of the bounces that do not thud.
constexpr int kRattlePercent = 35;

void BounceOnBoard() {
    GameSounds& sounds = *GameSounds::instance;
    Haptic feel = Haptic::MediumImpact;
    // The second draw is made only when the first fails, so out of 100 bounces about 10 thud, 31.5
    // rattle and 58.5 click.
    if (Random::Chance(kThudPercent)) {
        sounds.Play_ball_dribble();
    } else if (Random::Chance(kRattlePercent)) {
        sounds.Play_rattling_hinge();
    } else {
        sounds.Play_light_click_2();
        feel = Haptic::Selection;
    }
    GameVibrations::instance->Play(feel);
}

}  // namespace

void Zindle::Reset() {
    // Hidden before the ball is taken back, so that the trail does not show during the jump to the
    // top; it returns half a second later.
    trail->SetActive(false);
    body->SetType(BodyType::Kinematic);
    // Motion left over from the last fall is cleared here, or it would still be on the body for
    // the next one.
    body->SetVelocity({});
    body->SetSpin(0);
    object().SetLocalRotation(0);
    hover->SetEnabled(true);
    reachedPrizeSlot_ = false;
    secondsAlive_ = 0;
    numBouncesInSlot_ = 0;
    Invoke(kTrailDelaySeconds, [this] { trail->SetActive(true); });
}

void Zindle::Drop() {
    hover->SetEnabled(false);
    body->SetType(BodyType::Dynamic);
}

void Zindle::Update() {
    // Past the limit the push is repeated on each update, until Reset sets the clock back to zero.
    if (secondsAlive_ > kCouldBeStuckSeconds) body->AddForce(kNudgeForce);
    secondsAlive_ += Time::Delta();
}

void Zindle::OnCollisionEnter(Collider& other) {
    if (!other.HasTag(kGroundTag)) return;
    if (!reachedPrizeSlot_)
        BounceOnBoard();
    else if (numBouncesInSlot_ < kMaxBouncesInSlot)
        BounceInSlot();
}

void Zindle::BounceInSlot() {
    // Successive bounces give 1, 0.67, 0.34 and 0.01; from the fifth on the volume is negative and
    // no sound is played, but the vibration goes on up to the seventh.
    const float volume = 1 - kVolumeLostPerBounce * static_cast<float>(numBouncesInSlot_++);
    if (volume > 0) GameSounds::instance->Play_ball_dribble(volume);
    GameVibrations::instance->Play(Haptic::HeavyImpact);
}

}  // namespace dunkora
