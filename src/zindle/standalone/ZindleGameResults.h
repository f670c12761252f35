#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// The panel that ends a stand-alone game: it shows the score that was recorded, and may follow it with an ad or the
/// rating prompt.
class ZindleGameResults final : public Component {
public:
    /// What the end of a game stored.
    struct FinishedGame {
        int score = 0;
        /// This one included.
        int numGames = 0;
        bool newBest = false;
    };

    Ref<Text> scoreAmtText;
    /// One of these two is shown.
    Ref<Text> bestScoreText;
    Ref<Object> newBestBox;
    Ref<Object> coachRatePrompt;

    /// Writes the stored best score into `label`.
    static void ShowBest(Text& label);

    /// Counts the game and keeps its score if it is the best, in the frame that ends it, so that the game is kept even
    /// if the launch ends before the panel shows.
    static FinishedGame RecordGame(int score);
    /// Shows a recorded game, once.
    void SetScore(const FinishedGame& game);

private:
    /// With an ad if one is loaded, or else with the rating prompt if it is due.
    void Interrupt(int numGames, bool newBest) const;
};

}  // namespace dunkora
