/*
 * Gives each round heading the colours of its state and shades all but the round to play, or every
 * round after a loss.
 */
#include "career/bracket/BracketRoundLabels.h"

#include "platform/scene/Object.h"

namespace dunkora {

void BracketRoundLabels::SetCurrentRound(int round, bool hasFailed, bool allowDimmingOfChampionship) {
    for (int i = 0; i < kNumRounds; ++i) {
        const Look& look = LookOf(i + 1, round, hasFailed);
        rounds[i].arrow->color = look.arrow;
        rounds[i].name->color = look.name;
        rounds[i].dimmer->SetActive(hasFailed || i + 1 != round);
    }
    // Comes after the loop to override it, so the final can stay unshaded even after a loss.
    if (!allowDimmingOfChampionship) rounds.back().dimmer->SetActive(false);
}

const BracketRoundLabels::Look& BracketRoundLabels::LookOf(int round, int currentRound, bool hasFailed) const {
    // Tested before the loss, so rounds already won keep their look: losing in round 2 gives
    // completed, failed, failed.
    if (round < currentRound) return completed;
    if (hasFailed) return failed;
    return round == currentRound ? current : ahead;
}

}  // namespace dunkora
