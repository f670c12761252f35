/*
 * Sorts the last game by the session's flags and judges whether it was won. Practice is tested
 * before the tutorial, and both before the tournament's own type.
 */
#include "career/model/MatchOutcome.h"

#include "career/model/Tournament.h"
#include "core/model/SessionVars.h"

namespace dunkora {

MatchOutcome MatchOutcome::OfLastMatch(const Tournament& tournament) {
    const SessionVars& session = *SessionVars::instance;
    if (session.goToPractice) return {Kind::Practice, tournament.GetCurrentRound(), Stats::Match()};
    if (session.goToTutorial) return {Kind::Tutorial, Tournament::kQuarterFinal, Stats::Match()};
    return {tournament.IsLiveEvent() ? Kind::LiveEvent : Kind::Tournament, tournament.GetCurrentRound(),
            Stats::Match()};
}

bool MatchOutcome::Won() const {
    // The comparison is strict, so 12-12 is not a win, and a forfeit never is, whatever the score.
    return stats.p1Score > stats.p2Score && !stats.forfeited && kind != Kind::LiveEvent;
}

bool MatchOutcome::IsChampionship() const {
    return kind == Kind::Tournament && roundThatWeJustPlayed == Tournament::kFinal;
}

}  // namespace dunkora
