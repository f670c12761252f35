/*
 * Checks the arithmetic of shots without a scene or a match: ballistic launch velocities, the
 * judging of a release and the velocities of layups. Each test feeds plain numbers to the shot
 * functions and compares the result with the court's constants or with fixed values.
 */
#include <gtest/gtest.h>

#include "match/court/Court.h"
#include "match/player/ShotFlight.h"

namespace dunkora {
namespace {

TEST(ShotFlight, BallisticPathPassesThroughTheTarget) {
    for (const Vec2& start : {Vec2(-4, 2.2f), Vec2(2, 1.72f), Vec2(9, 1.4f)}) {
        const Vec2 velocity = shot::BallisticVel(start, court::kShootTarget, 55);
        const float flight = (court::kShootTarget.x - start.x) / velocity.x;
        // A positive flight time means that the velocity points towards the target, whichever side
        // the start is on.
        EXPECT_GT(flight, 0);
        EXPECT_NEAR(start.y + (velocity.y - court::kGravity * flight / 2) * flight, court::kShootTarget.y, 0.03);
    }
}

TEST(ShotFlight, PointBlankShotsGoUpAndAreFinite) {
    // With no horizontal distance the usual projectile formula has nothing to divide by, so these
    // offsets probe on, above, below and almost above the target.
    for (const Vec2& offset : {Vec2(0, 0), Vec2(0, 1), Vec2(-0.1f, 2), Vec2(0, -2)}) {
        const Vec2 velocity = shot::BallisticVel(court::kShootTarget + offset, court::kShootTarget, 72);
        EXPECT_TRUE(IsFinite(velocity));
        EXPECT_GT(velocity.y, 0);
    }
}

TEST(ShotFlight, TheComputerHasTheNarrowerWindow) {
    using enum shot::Timing;
    EXPECT_EQ(shot::JudgeRelease(2.25f, false, false), Early);
    EXPECT_EQ(shot::JudgeRelease(2.2f, false, false), OnTime);
    EXPECT_EQ(shot::JudgeRelease(-0.5f, false, true), Early);
    EXPECT_EQ(shot::JudgeRelease(-4.4f, false, true), OnTime);
    EXPECT_EQ(shot::JudgeRelease(-4.5f, false, false), Late);
    // The second flag outweighs the number: 0 is Late here, though the computer's -0.5 without the
    // flag is Early.
    EXPECT_EQ(shot::JudgeRelease(0, true, true), Late);
}

TEST(ShotFlight, LayupsHeadForTheRingFromEitherSide) {
    const struct {
        shot::Layup layup;
        Vec2 velocity;
    } cases[] = {
        {{{1.2f, -1}, 0}, {-1.7f, 12}}, {{{0.95f, -1}, 0}, {-1.1f, 12}},    {{{0, 0}, 0}, {0.5f, 10.2f}},
        {{{-1, 0.5f}, 4}, {3, 8.4f}},   {{{-1.8f, -1}, 0.5f}, {1.25f, 12}}, {{{-1.8f, -1}, -1}, {2.5f, 12.6f}},
    };
    for (const auto& [layup, velocity] : cases)
        EXPECT_LT(glm::distance(shot::LayupVelocity(layup), velocity), 1e-4) << "from " << layup.offset.x;
}

}  // namespace
}  // namespace dunkora
