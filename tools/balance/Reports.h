#pragma once

#include <cstdint>

// Each prints a table and returns whether all was as it should be.

namespace dunkora {

/// Make rates by kind of shot and timing of the release, each from `shots` tries on the real court.
bool ReportShots(int shots, std::uint64_t seed);

/// How often the bot wins with the starting roster, from `matches` matches in each of a sample of tournaments.
bool ReportWins(int matches, std::uint64_t seed);

/// Plays `matches` matches over the whole tour and at several frame rates, and looks for any that do not end or in
/// which something sticks.
bool ReportSoak(int matches, std::uint64_t seed);

}  // namespace dunkora
