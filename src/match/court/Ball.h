#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class RigidBody;

/// The loose ball. One is made for every toss and shot and destroyed by the catch; a held ball is only drawn.
/// It carries the facts that the match rules read, and tells physics its phase by changing layer.
class Ball final : public Component {
public:
    Ref<RigidBody> rb;

    bool canScore = false;
    bool didScore = false;
    bool canBeBlocked = true;
    bool isDirectlyAboveCylinder = false;
    bool isTipoff = false;
    bool wasBlocked = false;
    bool wasDunked = false;
    bool beingLayedUp = false;
    /// Caught this frame.
    bool aboutToBeDestroyed = false;
    int numRimHits = 0;
    float secondsAlive = 0;
    /// Where the last physics step took it from.
    Vec2 previousPosition{};

    /// The ball that `collider` belongs to, if it is one.
    static Ball* Of(const Collider& collider);

    /// It has been neither on the floor nor behind the backboard.
    bool IsOnFirstFlight() const { return bounceNum_ == 0 && !hitBehindBackBoard_; }
    void SetToCanScore();
    void SetToAsIfJustShot();

private:
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;

    void FreeIfStuck();
    void ExpireAboveRim();
    void BecomeRebound();
    void HitRim();
    void HitGround();

    bool hitBehindBackBoard_ = false;
    bool movedToGetUnstuck_ = false;
    float aboveRimTimer_ = 0;
    int bounceNum_ = 0;
};

}  // namespace dunkora
