/*
 * Sets the rules by which the match's bodies move: gravity, which layers meet, the floor and the
 * walls. It also offers the helpers that the hoops and players use to add their colliders, and the
 * recipe for a loose ball. The ball's layer does much of the work, since it decides what the ball
 * can touch at each stage of a shot.
 */
#include "scenes/gameplay/CourtPhysics.h"

#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace dunkora {
namespace {

using namespace court;

/// Thick enough that nothing tunnels through.
constexpr float kThickness = 4;
// Reaches under both walls to their outer faces, so the corners have no gap.
constexpr Bounds kFloor{{-kWallX - kThickness, kFloorY - kThickness}, {kWallX + kThickness, kFloorY}};
/// Far taller than the sky, for a swatted ball.
constexpr Bounds kWall{{kWallX, kFloorY}, {kWallX + kThickness, 3 * kSkyY}};

/// Players pass through each other and the ball through them. A shot ignores the rim until it has been above it.
void SetLayerMatrix() {
    using namespace layers;
    // The rim is left out here and included for kAboveRimBall, which is how a rising shot passes
    // through it.
    Physics::SetLayerMeetsOnly(kBall, {kBallBounds, kZone, kReach, kBackboard});
    Physics::SetLayerMeetsOnly(kAboveRimBall, {kBallBounds, kZone, kReach, kBackboard, kRim});
    Physics::SetLayerMeetsOnly(kReadyToRebound, {kBallBounds, kZone, kReach, kBackboard, kRim});
    // With kReach and kZone left out, a scored ball can't be caught or set off another zone; it
    // only falls through the net and bounces.
    Physics::SetLayerMeetsOnly(kScoredBall, {kBallBounds, kInsideNet});
    // Players touch the ball through their triggers on kReach, not with their bodies.
    Physics::SetLayerMeetsOnly(kPlayer, {kGround, kPlayerWalls});
    Physics::SetLayerMeetsOnly(kReach, {kBall, kAboveRimBall, kReadyToRebound, kZone, kReach});
}

}  // namespace

Collider& AddCollider(Object& parent, std::string_view name, Layer layer, Shape shape, Collider::Kind kind) {
    Object& object = parent.AddChild(std::string(name));
    object.tag = name;
    object.layer = layer;
    return object.Add<Collider>(std::move(shape), kind);
}

// Starts with the ball's friction; the collider is returned so that a caller can override it, as
// the floor does.
Collider& AddBouncer(Object& parent, std::string_view name, Layer layer, Shape shape, float restitution) {
    Collider& collider = AddCollider(parent, name, layer, std::move(shape), Collider::Solid);
    collider.friction = kBallFriction;
    collider.restitution = restitution;
    return collider;
}

void BuildCourtPhysics() {
    Physics::SetGravity({0, -kGravity});
    SetLayerMatrix();

    Object& bounds = Scene::Create("CourtBounds");
    // Floor and walls exist twice, once for players and once for the ball, so each can have its
    // own friction and bounce.
    AddCollider(bounds, "PlayerFloor", layers::kGround, Shape::Rectangle(kFloor), Collider::Solid);
    AddBouncer(bounds, tags::kGround, layers::kBallBounds, Shape::Rectangle(kFloor), kFloorBounce).friction =
        kFloorFriction;
    for (const float end : {-1.f, 1.f}) {
        const Shape wall = Shape::Rectangle(kWall.Size(), AtEnd(kWall.Centre(), end));
        // Without friction, a player who pushes against the wall in mid-air slides down and
        // doesn't hang there.
        AddCollider(bounds, "PlayerWall", layers::kPlayerWalls, wall, Collider::Solid).friction = 0;
        AddBouncer(bounds, "Wall", layers::kBallBounds, wall, kBallBounce);
    }
}

// Serves as `game.ballTemplate`. The ball starts on kBall, so it ignores the rim at first.
void BuildLooseBall(Object& object) {
    object.name = object.tag = tags::kBall;
    object.layer = layers::kBall;
    auto& body = object.Add<RigidBody>();
    auto& collider = object.Add<Collider>(Shape::Circle(kBallRadius));
    collider.friction = kBallFriction;
    collider.restitution = kBallBounce;
    object.Add<Ball>().rb = body;
}

}  // namespace dunkora
