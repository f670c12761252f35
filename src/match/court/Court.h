#pragma once

#include <string_view>

#include "platform/Math.h"
#include "platform/scene/Layer.h"

/// The court's measurements in world units, its physics layers and its tags. Whatever belongs to one end is given for
/// the right-hand end and mirrored for the left. Make rates hang on hundredths here: run dunkora-balance after a
/// change.
namespace dunkora::court {

inline constexpr float kGravity = 27.8f;
inline constexpr float kFloorY = -3.1f;
inline constexpr float kWallX = 9.8f;
/// The computer backs up no further than this to guard.
inline constexpr float kBaselineX = 7.5f;
/// No ball gets this high; walls and zones end here.
inline constexpr float kSkyY = 21.5f;

inline constexpr float kCameraWidth = 22.4f;

// The hoop.
inline constexpr Vec2 kHoop{6.15f, 1.5f};
inline constexpr float kRingRadius = 0.55f;
inline constexpr float kRimThickness = 0.06f;
inline constexpr Bounds kBoard{{6.85f, 1.2f}, {7.0f, 3.25f}};
/// Where a jump shot is aimed: just over the front rim, so that only a well-timed one is sure to drop.
inline constexpr Vec2 kShootTarget{5.79f, 1.71f};

// The zones around it.
inline constexpr Bounds kAboveRimZone{{3.65f, 2.03f}, {6.45f, kSkyY}};
inline constexpr Bounds kAboveCylinderZone{{5.6f, 1.5f}, {6.7f, 3.25f}};
inline constexpr Bounds kBehindBackboardZone{{8.35f, 2.5f}, {kWallX, kSkyY}};
inline constexpr Bounds kDunkZone{{5.48f, 2.05f}, {6.6f, 2.8f}};
inline constexpr Bounds kUnderHoopZone{{5.15f, kFloorY}, {7.15f, kFloorY + 0.5f}};
inline constexpr Bounds kOutOfBoundsZone{{8.6f, kFloorY}, {kWallX, 2.5f}};

// The ball.
inline constexpr float kBallRadius = 0.25f;
inline constexpr Vec2 kTipOff{0, -1};
/// Restitutions. Of two that meet the larger counts, so the ball's own is what the walls give.
inline constexpr float kBallBounce = 0.2f;
inline constexpr float kFloorBounce = 0.7f;
inline constexpr float kHoopBounce = 0.8f;
inline constexpr float kBallFriction = 0.06f;
inline constexpr float kFloorFriction = 0.4f;

// A player. Points of the body are measured from the feet, at size 1, facing right.
inline constexpr Vec2 kPlayerStart{1.5f, -1.77f};
inline constexpr Vec2 kShootingPoint{0.4f, 2.85f};
inline constexpr Vec2 kFrontToe{0.4f, 0};
inline constexpr Vec2 kRaisedHands{0.2f, 3.45f};
inline constexpr Bounds kLowCatcher{{-0.45f, 0}, {0.45f, 0.8f}};
inline constexpr Bounds kMiddleCatcher{{-0.4f, 0.8f}, {0.4f, 2.5f}};
inline constexpr Bounds kHighCatcher{{-0.4f, 2.5f}, {0.4f, 3.5f}};

namespace tags {
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kPlayerMiddle = "PlayerMiddle";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kRim = "Rim";
inline constexpr std::string_view kUnderHoop = "UnderHoop";
inline constexpr std::string_view kAboveRim = "AboveRim";
inline constexpr std::string_view kAboveCylinder = "DirectlyAboveCylinder";
inline constexpr std::string_view kBehindBackboard = "BehindBackBoard";
inline constexpr std::string_view kDunkTrigger = "DunkTrigger";
}  // namespace tags

namespace layers {
/// The loose ball's phases: on its way, able to score, rebounding, and through the net.
inline const Layer kBall{"Ball"};
inline const Layer kAboveRimBall{"AboveRimBall"};
inline const Layer kReadyToRebound{"ReadyToRebound"};
inline const Layer kScoredBall{"ScoredBall"};

/// The floor and walls as the ball meets them, and as the players do: those don't bounce.
inline const Layer kBallBounds{"BallBounds"};
inline const Layer kGround{"Ground"};
inline const Layer kPlayerWalls{"PlayerWalls"};
inline const Layer kRim{"Rim"};
inline const Layer kBackboard{"Backboard"};
inline const Layer kPlayer{"Player"};
/// Triggers: those fixed to the court, those that only a made basket reaches, and those a player carries.
inline const Layer kZone{"Zone"};
inline const Layer kInsideNet{"InsideNet"};
inline const Layer kReach{"Reach"};
}  // namespace layers

/// +1 for the left-hand player, who attacks to the right; -1 for the right-hand player.
constexpr float AttackDirection(bool isPlayer2) {
    return isPlayer2 ? -1.f : 1.f;
}

/// A point of the right-hand end, at the end that lies in `direction`.
constexpr Vec2 AtEnd(Vec2 point, float direction) {
    return {point.x * direction, point.y};
}

}  // namespace dunkora::court
