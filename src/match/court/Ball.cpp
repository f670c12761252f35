/*
 * Steers a loose ball through its phases by changing its layer together with the flags that decide
 * scoring and blocking. Trigger zones and collisions cause most changes, while Update runs the
 * timers that end a stay above the rim or free a stuck ball. BasketTrigger reads the flags, the
 * rim hits and the previous position to judge a basket.
 */
#include "match/court/Ball.h"

#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "match/court/Court.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

using namespace court;

constexpr float kAboveRimExpireTime = 1.5f;
constexpr float kReboundAfterRimHit = 0.012f;
/// Swatting a ball that falls this fast would be goaltending.
constexpr float kUnblockableFall = -4;
/// Divides a layup's speed at every touch, which makes it soft off the glass.
constexpr float kLayupDamping = 1.5f;

constexpr float kSilentAge = 0.2f;
constexpr int kSoundingBounces = 5;
constexpr float kVolumeLostPerBounce = 0.25f;

/// A ball this old has lodged somewhere. It is nudged, and in the end dropped at mid-court.
constexpr float kNudgeAge = 10;
constexpr Vec2 kNudge{0.02f, 0};
constexpr float kRescueAge = 20;
constexpr Vec2 kRescuePoint{0, 4};

}  // namespace

Ball* Ball::Of(const Collider& collider) {
    return collider.HasTag(tags::kBall) ? collider.object().Get<Ball>() : nullptr;
}

void Ball::SetToCanScore() {
    object().layer = layers::kAboveRimBall;
    canScore = true;
}

void Ball::SetToAsIfJustShot() {
    object().layer = layers::kBall;
    canBeBlocked = true;
    canScore = false;
}

void Ball::FixedUpdate() {
    previousPosition = object().Position();
}

void Ball::Update() {
    FreeIfStuck();
    secondsAlive += Time::Delta();
    if (canScore) ExpireAboveRim();
    // Once cleared, this stays false until SetToAsIfJustShot sets it again.
    if (rb->Velocity().y <= kUnblockableFall && !wasDunked) canBeBlocked = false;
}

void Ball::FreeIfStuck() {
    // The nudge repeats every frame between 10 and 20 seconds of age, but the rescue happens once,
    // and after it neither is tried again.
    if (movedToGetUnstuck_) return;
    if (secondsAlive > kRescueAge) {
        object().SetPosition(kRescuePoint);
        movedToGetUnstuck_ = true;
    } else if (secondsAlive > kNudgeAge) {
        rb->AddForce(kNudge);
    }
}

void Ball::ExpireAboveRim() {
    aboveRimTimer_ += Time::Delta();
    if (aboveRimTimer_ < kAboveRimExpireTime) return;
    aboveRimTimer_ = 0;
    BecomeRebound();
}

/// A ball on its way through the net stays out of the rim's reach.
void Ball::BecomeRebound() {
    // canScore is left alone, so a ball that has bounced up off the rim can still drop in.
    if (!didScore) object().layer = layers::kReadyToRebound;
}

void Ball::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kAboveRim)) {
        // A rebounding ball keeps its layer when it passes this zone again, and one that has been
        // behind the board cannot regain its chance here.
        if (object().layer != layers::kReadyToRebound && !hitBehindBackBoard_) SetToCanScore();
    } else if (other.HasTag(tags::kAboveCylinder)) {
        isDirectlyAboveCylinder = true;
    }
}

void Ball::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kBehindBackboard)) {
        SetToAsIfJustShot();
        hitBehindBackBoard_ = true;
    } else if (other.HasTag(tags::kAboveCylinder)) {
        isDirectlyAboveCylinder = false;
    }
}

void Ball::OnCollisionEnter(Collider& other) {
    // Speed falls with each touch, players excepted: 6 becomes 4, then about 2.67.
    if (beingLayedUp && !other.HasTag(tags::kPlayer)) rb->SetVelocity(rb->Velocity() / kLayupDamping);
    if (other.HasTag(tags::kRim) && !didScore) HitRim();
    if (other.HasTag(tags::kGround)) HitGround();
}

void Ball::HitRim() {
    if (object().layer == layers::kAboveRimBall) {
        ++numRimHits;
        canBeBlocked = false;
        // The layer changes a moment after the hit, and further hits until then still count in
        // this branch. BecomeRebound checks didScore when it fires, so a ball that scored
        // meanwhile keeps its scored layer.
        Invoke(kReboundAfterRimHit, [this] { BecomeRebound(); });
    } else if (object().layer == layers::kReadyToRebound) {
        ++numRimHits;
    }
}

void Ball::HitGround() {
    // A floor touch in the first 0.2 seconds is not counted as a bounce either, so IsOnFirstFlight
    // still holds after it.
    if (secondsAlive < kSilentAge || bounceNum_ >= kSoundingBounces) return;
    if (!didScore) GameVibrations::instance->PlayBounce(bounceNum_);
    // The five bounces play at 1, 0.75, 0.5, 0.25 and 0.25; the lower bound keeps the last from
    // being silent.
    GameSounds::instance->Play_ball_dribble(std::max(1 - kVolumeLostPerBounce * bounceNum_, kVolumeLostPerBounce));
    ++bounceNum_;
    // A scored ball comes through here too, since Score leaves canScore true: its layer goes back
    // to kBall, but didScore stays set.
    if (canScore) SetToAsIfJustShot();
}

}  // namespace dunkora
