/*
 * Brings up the results screen from made-up figures, with no match played. The constructor
 * prepares the save and the scenes that may follow, then Finish puts the round and the figures
 * into shared state and loads the screen on top of them.
 */
#pragma once

#include "career/model/Tournaments.h"
#include "career/results/GameResults.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "platform/scene/Time.h"
#include "support/ModelTest.h"

namespace dunkora {

/// The results screen after a made-up game. The scenes that follow it are empty.
class ResultsTest : public ModelTest {
protected:
    /// 11-7, worth 514 cash.
    static constexpr MatchStats kWin{.numShots = 9,
                                     .numMakes = 5,
                                     .num3PtShots = 2,
                                     .num3PtMakes = 1,
                                     .numRebounds = 4,
                                     .numBlocks = 1,
                                     .numSteals = 2,
                                     .numSeconds = 75,
                                     .p1Score = 11,
                                     .p2Score = 7};

    ResultsTest() {
        // The base constructor has already launched the game, so there are preferences to write to
        // here.
        Prefs().SetString(prefs::kTeamName, "Night Owls");
        Stats::SetNumWins(10);
        for (const char* name : {"MainUI", "NameTeam", "Zindle"}) Scene::Register(name, [] {});
    }

    /// Arrives as from a match, with time stopped.
    GameResults& Finish(const MatchStats& stats, int round = Tournament::kQuarterFinal) {
        // Round and figures go in before the load, so that they are in place when the screen is
        // built.
        Tournaments::InScene().GetCurrentTournament().SetCurrentRound(round);
        Stats::Match() = stats;
        Time::SetScale(0);
        Scene::Load("GameResults");
        Frame();
        Frame();
        // The result of Find is dereferenced unchecked, so the screen must exist after these two
        // frames.
        return *Scene::Find<GameResults>("GameResults");
    }
};

}  // namespace dunkora
