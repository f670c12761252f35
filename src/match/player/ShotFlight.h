#pragma once

#include "platform/Math.h"

/// The launch velocities of shots.
namespace dunkora::shot {

enum class Timing { OnTime, Early, Late };

/// Judges a release by the shooter's vertical speed: the sweet spot is around the top of the jump.
Timing JudgeRelease(float verticalSpeed, bool grounded, bool isComputer);

/// The velocity that carries a ball from `start` through `target`, leaving at `degrees`. It is exact on the level
/// and falls short from far below. It is always finite: from right above the target it is a gentle lob.
Vec2 BallisticVel(Vec2 start, Vec2 target, float degrees);

struct JumpShot {
    Vec2 from;
    Vec2 target;
    /// To the hoop.
    float distance;
    float arch;
    Timing timing;
    bool isComputer;
    bool mustMiss;
};

/// The aim, with the chance error that the timing earns.
Vec2 JumpShotVelocity(const JumpShot& shot);

struct Layup {
    /// From the hoop to the hand; x is positive past the hoop.
    Vec2 offset;
    float speedTowardHoop;
};

/// A layup's or a dunk's velocity has x positive toward the attacked end.
inline constexpr Vec2 kDunkVelocity{3.5f, -5};
Vec2 LayupVelocity(const Layup& layup);
/// A lob from the edge of layup range, with no run-up.
bool IsFloater(const Layup& layup);
bool IsAboveRim(const Layup& layup);

/// The computer's layup or dunk, flung away. Both velocities are the world's.
Vec2 Spoiled(Vec2 velocity);

}  // namespace dunkora::shot
