#pragma once

namespace dunkora {

/// Turns game events into achievement reports. The social platform keeps the progress.
class AchievementsManager {
public:
    /// For a finished tournament match, whose counters are in `Stats`. `round` is the one just played, 1 to 3.
    static void CompletedGame(bool won, int round);
    /// How many of the match's points, rebounds, blocks and steals reached 10.
    static int GetNumDoubleDigitScoringCategories();
    static void OpenedBag();
    static void DroppedZindle();
    static int GetNumZindlesDropped();
    static void FullyUpgradedPlayer();
};

}  // namespace dunkora
