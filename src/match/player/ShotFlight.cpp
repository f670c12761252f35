#include "match/player/ShotFlight.h"

#include <array>

#include "match/court/Court.h"
#include "match/player/Shooter.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace dunkora::shot {
namespace {

// The shooter's vertical speed at the release.
constexpr float kLateSpeed = -4.5f;
constexpr float kEarlySpeedForPerson = 2.25f;
constexpr float kEarlySpeedForComputer = -0.5f;

/// Longer shots are flatter; close ones are steeper and a touch firmer.
constexpr float kDegreesLostPerUnit = 3;
constexpr float kSteepestDegrees = 66;
constexpr float kCloseRange = 4;
constexpr float kCloseRangeAngle = 1.1f;
constexpr float kCloseRangePower = 1.0075f;
constexpr float kLayupRangeLift = 3;
constexpr float kPointBlank = 0.75f;
constexpr float kPointBlankLift = 1;
constexpr float kShortestReach = 0.05f;

/// Factors on the aim, for a roll of 0 to 25, 26 to 50, 51 to 75 and 76 to 99.
using Errors = std::array<Vec2, 4>;
constexpr Errors kPersonOnTime{{{1, 1}, {1.05f, 0.95f}, {0.995f, 0.995f}, {1.005f, 1.005f}}};
constexpr Errors kPersonEarly{{{1, 1}, {0.92f, 0.99f}, {0.94f, 1.1f}, {0.92f, 0.98f}}};
constexpr Errors kPersonLate{{{1, 1}, {0.99f, 0.99f}, {0.9f, 1.14f}, {0.85f, 1.14f}}};
constexpr Errors kComputerOnTime{{{1.1f, 0.91f}, {1.055f, 0.95f}, {0.993f, 0.994f}, {1.006f, 1.008f}}};
constexpr Vec2 kComputerEarly{0.965f, 1};
constexpr Vec2 kComputerLate{0.89f, 1.05f};

/// Two ways to go wrong, equally likely: high and short, or long.
using Mishaps = std::array<Vec2, 2>;
constexpr Mishaps kForcedMisses{{{0.45f, 1.25f}, {1.45f, 1.45f}}};
constexpr Mishaps kFlatShotMishaps{{{0.45f, 1.75f}, {0.85f, 1.35f}}};
constexpr float kFlatSlope = 0.65f;

/// The physics step applies gravity before it moves the ball, which would drop every shot short by this much speed.
constexpr float kIntegratorLoss = court::kGravity * Time::kFixedStep / 2;

/// A layup from under or behind the ring is nudged back toward it.
struct Nudge {
    float past;
    float speed;
};
constexpr std::array<Nudge, 4> kNudges{{{0.95f, -1.7f}, {0.5f, -1.1f}, {0.2f, -0.5f}, {-0.1f, 0.5f}}};
constexpr float kLayupLift = 12;
constexpr float kSlowestLayup = 1.25f;
constexpr float kRunUpKept = 0.75f;
constexpr float kFloaterFrom = -1.5f;
constexpr float kStandingSpeed = 0.1f;
constexpr Vec2 kFloaterVelocity{2.5f, 12.6f};
/// A hand this far above the ring, or no further below it, needs less lift.
constexpr float kRimBand = 0.4f;
constexpr float kLiftAboveRim = 0.7f;
constexpr float kLiftAtRim = 0.85f;

Vec2 Aim(const JumpShot& shot) {
    const bool close = shot.distance <= kCloseRange;
    const float degrees = std::min(shot.arch - kDegreesLostPerUnit * shot.distance, kSteepestDegrees);
    if (!close) return BallisticVel(shot.from, shot.target, degrees);

    Vec2 velocity = BallisticVel(shot.from, shot.target, degrees * kCloseRangeAngle) * kCloseRangePower;
    if (shot.distance < Shooter::LAYUP_DISTANCE) velocity.y += kLayupRangeLift;
    if (shot.distance < kPointBlank) velocity.y += kPointBlankLift;
    return velocity;
}

Vec2 RollError(Timing timing, bool isComputer) {
    const int quarter = std::max(Random::Int(0, 100) - 1, 0) / 25;
    switch (timing) {
        case Timing::Early: return isComputer ? kComputerEarly : kPersonEarly[quarter];
        case Timing::Late: return isComputer ? kComputerLate : kPersonLate[quarter];
        case Timing::OnTime: break;
    }
    return (isComputer ? kComputerOnTime : kPersonOnTime)[quarter];
}

Vec2 BaseLayupVelocity(const Layup& layup) {
    for (const Nudge& nudge : kNudges)
        if (layup.offset.x > nudge.past) return {nudge.speed, kLayupLift};
    if (IsFloater(layup)) return kFloaterVelocity;
    return {std::max(kSlowestLayup, kRunUpKept * std::abs(layup.speedTowardHoop)), kLayupLift};
}

}  // namespace

Timing JudgeRelease(float verticalSpeed, bool grounded, bool isComputer) {
    if (grounded || verticalSpeed <= kLateSpeed) return Timing::Late;
    const float early = isComputer ? kEarlySpeedForComputer : kEarlySpeedForPerson;
    return verticalSpeed >= early ? Timing::Early : Timing::OnTime;
}

Vec2 BallisticVel(Vec2 start, Vec2 target, float degrees) {
    const Vec2 delta = target - start;
    const float angle = Radians(degrees);
    // The range of a level shot that passes the target on its way down.
    const float reach = std::max(std::abs(delta.x) + delta.y / std::tan(angle), kShortestReach);
    const float speed = std::sqrt(reach * court::kGravity / std::sin(2 * angle));
    return speed * Vec2(std::copysign(std::cos(angle), delta.x), std::sin(angle));
}

Vec2 JumpShotVelocity(const JumpShot& shot) {
    Vec2 velocity = Aim(shot) * RollError(shot.timing, shot.isComputer);
    if (shot.mustMiss)
        velocity *= Random::Pick(kForcedMisses);
    else if (velocity.y < kFlatSlope * std::abs(velocity.x))
        velocity *= Random::Pick(kFlatShotMishaps);
    return velocity + Vec2(0, kIntegratorLoss);
}

bool IsFloater(const Layup& layup) {
    return layup.offset.x < kFloaterFrom && layup.speedTowardHoop < kStandingSpeed;
}

bool IsAboveRim(const Layup& layup) {
    return layup.offset.y > kRimBand;
}

Vec2 LayupVelocity(const Layup& layup) {
    const float lift = IsAboveRim(layup) ? kLiftAboveRim : layup.offset.y > -kRimBand ? kLiftAtRim : 1;
    return BaseLayupVelocity(layup) * Vec2(1, lift);
}

Vec2 Spoiled(Vec2 velocity) {
    constexpr float kOvershoot = 2.5f;
    constexpr float kLift = 15;
    // A lob between these speeds might still drop, so it is pushed on.
    constexpr float kRiskyFrom = -5, kRiskyUpTo = -2, kPush = -3;
    const float x = velocity.x * kOvershoot;
    return {x > kRiskyFrom && x < kRiskyUpTo ? x + kPush : x, kLift};
}

}  // namespace dunkora::shot
