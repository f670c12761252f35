#pragma once

#include <array>

#include "platform/render/Drawable.h"

namespace dunkora {

/// The three headings over a bracket, which tell the rounds behind the user from the one to play and those ahead.
class BracketRoundLabels final : public Component {
public:
    static constexpr int kNumRounds = 3;

    struct Round {
        Ref<Drawable> name, arrow;
        /// Shades the round's matches.
        Ref<Object> dimmer;
    };

    struct Look {
        Color arrow, name;
    };

    std::array<Round, kNumRounds> rounds;
    Look ahead, current, completed, failed;

    /// `round` counts from 1; one past the final shows all three as completed.
    void SetCurrentRound(int round, bool hasFailed, bool allowDimmingOfChampionship);

private:
    const Look& LookOf(int round, int currentRound, bool hasFailed) const;
};

}  // namespace dunkora
