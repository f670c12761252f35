/*
 * Checks how two line-ups become the bars of the matchup screen: the opponent's displayed
 * strength, then its share of each bar with and without powerups.
 */
#include <gtest/gtest.h>

#include "career/model/TeamComparison.h"

namespace dunkora {
namespace {

TEST(TeamComparison, WeakOpponentsAreShownStrongerThanTheyAre) {
    const TeamComparison comparison({0, 20, 20, 20, 20}, {0, 4, 6, 9, 10}, {});
    // Contest 0 is the total of the other four: 23 + 22 + 23 + 20 = 88.
    const float shown[] = {88, 23, 22, 23, 20};
    for (int n = 0; n < TeamComparison::kNumContests; ++n) EXPECT_EQ(comparison.contests[n].cpu, shown[n]) << n;
    EXPECT_FLOAT_EQ(comparison.contests[Players::JUMP].cpuShare, 22.f / 42);
}

TEST(TeamComparison, EachPowerupShortensItsOwnBarButNeverToNothing) {
    const struct {
        float team;
        std::array<bool, 3> powerups;
        float shares[TeamComparison::kNumContests];
    } cases[] = {
        {20, {true, false, false}, {0.4375f, 0.25f, 0.5f, 0.5f, 0.5f}},
        {20, {true, true, true}, {0.275f, 0.25f, 0.5f, 0.25f, 0.5f}},
        {80, {false, true, false}, {0.155f, 0.2f, 0.2f, 0.02f, 0.2f}},
        {180, {true, true, true}, {0.01f, 0.02f, 0.1f, 0.02f, 0.1f}},
    };
    for (const auto& [team, powerups, shares] : cases) {
        const TeamComparison comparison({0, team, team, team, team}, {0, 10, 10, 10, 10}, powerups);
        for (int n = 0; n < TeamComparison::kNumContests; ++n)
            EXPECT_NEAR(comparison.contests[n].cpuShare, shares[n], 1e-5) << "team " << team << ", contest " << n;
    }
}

}  // namespace
}  // namespace dunkora
