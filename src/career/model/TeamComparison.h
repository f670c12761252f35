#pragma once

#include <array>

#include "roster/model/Players.h"
#include "roster/model/Supplies.h"

namespace dunkora {

/// How the user's two players measure up to the computer's: one contest for each stat, under the stat's id. Size is
/// never compared, and its place holds the overall contest.
struct TeamComparison {
    static constexpr int kOverall = Players::SIZE;
    static constexpr int kNumContests = Players::kNumStats;

    struct Contest {
        float team = 0;
        float cpu = 0;
        /// The computer's part of the bar, from 0 to 1, once the power-ups are counted.
        float cpuShare = 0;
    };

    using StatLine = std::array<float, Players::kNumStats>;

    /// `team` is the starter's and the backup's stats added up, and `counters` one computer player's answer to each.
    TeamComparison(const StatLine& team, const StatLine& counters,
                   const std::array<bool, Supplies::kNumPowerups>& usingPowerups);

    std::array<Contest, kNumContests> contests;
};

}  // namespace dunkora
