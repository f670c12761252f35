/*
 * Builds the stat contests and the overall one in a single pass. The overall share is the average
 * of the stat shares after their power-ups, not a ratio of the totals, so a stat power-up moves it
 * too. The protein edge comes last and touches the overall share alone.
 */
#include "career/model/TeamComparison.h"

namespace dunkora {
namespace {

constexpr float kStatPowerupEdge = 0.25f;
constexpr float kProteinEdge = 0.1f;
// A contest that the computer loses outright still leaves it a sliver.
constexpr float kStatSliver = 0.02f;
constexpr float kOverallSliver = 0.01f;

struct Flattery {
    float below;
    float bonus;
};

/// Makes the weakest opponents look worth playing.
constexpr Flattery kFlattery[] = {{10, 15.3f}, {15, 10.2f}, {20, 5.1f}};

float ShownCpuStat(float counter) {
    // Doubled to stand against two players. A counter of 4 makes 8, below 10, so it shows as 23.3
    // rounded to 23; a counter of 10 makes 20, below no limit, and stays 20.
    const float pair = 2 * counter;
    const auto* step = std::ranges::find_if(kFlattery, [&](const Flattery& each) { return pair < each.below; });
    return static_cast<float>(RoundHalfEven(step == std::end(kFlattery) ? pair : pair + step->bonus));
}

float Reduced(float share, float edge, float sliver) {
    return share < edge ? sliver : share - edge;
}

}  // namespace

TeamComparison::TeamComparison(const StatLine& team, const StatLine& counters,
                               const std::array<bool, Supplies::kNumPowerups>& usingPowerups) {
    const auto [grip, chalk, protein] = usingPowerups;
    Contest& overall = contests[kOverall];
    for (int stat = kOverall + 1; stat < kNumContests; ++stat) {
        Contest& contest = contests[stat];
        contest.team = team[stat];
        contest.cpu = ShownCpuStat(counters[stat]);
        // A negative team total counts as 0, which keeps the share from passing 1. Team 30 against
        // 20 gives 0.4.
        contest.cpuShare = contest.cpu / (std::max(contest.team, 0.f) + contest.cpu);
        if ((grip && stat == Players::SPEED) || (chalk && stat == Players::SHOOTING))
            contest.cpuShare = Reduced(contest.cpuShare, kStatPowerupEdge, kStatSliver);

        overall.team += contest.team;
        overall.cpu += contest.cpu;
        overall.cpuShare += contest.cpuShare / (kNumContests - 1);
    }
    if (protein) overall.cpuShare = Reduced(overall.cpuShare, kProteinEdge, kOverallSliver);
}

}  // namespace dunkora
