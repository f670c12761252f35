#pragma once

#include "core/model/Stats.h"

namespace dunkora {

class Tournament;

/// What kind of game has just been played, and how it went for the user.
struct MatchOutcome {
    enum class Kind { Tournament, LiveEvent, Tutorial, Practice };

    Kind kind = Kind::Tournament;
    int roundThatWeJustPlayed = 1;
    MatchStats stats;

    /// From the session's mode flags and the match's counters. Ask before `tournament`'s round is completed.
    static MatchOutcome OfLastMatch(const Tournament& tournament);

    /// The live event is played for a score, and is never won.
    bool Won() const;
    bool IsChampionship() const;
    bool WonTitle() const { return Won() && IsChampionship(); }
};

}  // namespace dunkora
