/*
 * Builds the scene shown after a match. It reads the current tournament and the last match's
 * outcome, creates GameResults from that outcome, and then fills a screen canvas panel by panel.
 * GameResults is the shared hub: some builders write their references into it, others return an
 * object that is stored in it here.
 */
#include "scenes/results/ResultsScene.h"

#include "career/model/Tournaments.h"
#include "career/results/ChampAward_C.h"
#include "match/model/MatchRules.h"
#include "presentation/model/ArenaChooser.h"
#include "scenes/arena/ArenaBuilder.h"
#include "scenes/kit/Kit.h"
#include "scenes/results/ResultsPanels.h"

namespace dunkora {
namespace {

// Practice and tutorial matches have arenas of their own; other kinds are shown in the
// tournament's arena.
int ArenaOf(const MatchOutcome& outcome, const Tournament& tournament) {
    if (outcome.kind == MatchOutcome::Kind::Practice) return kPracticeArena;
    return outcome.kind == MatchOutcome::Kind::Tutorial ? ArenaChooser::GetScrimmageArena() : tournament.arena;
}

}  // namespace

void BuildResultsScene() {
    const Tournament& tournament = Tournaments::InScene().GetCurrentTournament();
    const MatchOutcome outcome = MatchOutcome::OfLastMatch(tournament);
    auto& results = Scene::Create("GameResults").Add<GameResults>(outcome);

    Object& canvas = kit::ScreenCanvas();
    BuildArenaBackdrop(canvas, ArenaOf(outcome, tournament));
    BuildResultsBox(canvas, results, outcome);
    // Has to follow `BuildResultsBox`, which sets the `msgBox` that is dereferenced at once in
    // here.
    BuildDoubleRewards(canvas, results);
    BuildBonusReward(canvas, results);
    results.champAward = BuildChampAward(canvas, tournament);
    results.levelUpScreen = BuildLevelUpBox(canvas);
    results.replayBox = BuildReplayBox(canvas, results);
    results.continueButton = kit::Primary(canvas, Term{"CONTINUE"}, Bind(results, &GameResults::ContinueButton))
                                 .Named("ContinueButton")
                                 .Sized(kit::kLargeButtonSize)
                                 .Hidden();
}

}  // namespace dunkora
