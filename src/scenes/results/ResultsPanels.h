#pragma once

#include "career/results/GameResults.h"
#include "platform/scene/Object.h"

// The parts of the results scene. Each starts hidden.

namespace dunkora {

/// Sets `results.msgBox` and `results.claimButton`.
void BuildResultsBox(Object& canvas, GameResults& results, const MatchOutcome& outcome);
ChampAward_C& BuildChampAward(Object& canvas, const Tournament& tournament);
Object& BuildLevelUpBox(Object& canvas);
/// The looping replay of the winning play, with its save button.
Object& BuildReplayBox(Object& canvas, GameResults& results);
/// The offer to double inside the results box's claim buttons, and what shows the doubled rewards. Call after
/// `BuildResultsBox`.
void BuildDoubleRewards(Object& canvas, GameResults& results);
void BuildBonusReward(Object& canvas, GameResults& results);

}  // namespace dunkora
