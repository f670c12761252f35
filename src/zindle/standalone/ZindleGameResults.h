#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// The panel that ends a stand-alone game: it records the score, and may follow it with an ad or the rating prompt.
class ZindleGameResults final : public Component {
public:
    Ref<Text> scoreAmtText;
    /// One of these two is shown.
    Ref<Text> bestScoreText;
    Ref<Object> newBestBox;
    Ref<Object> coachRatePrompt;

    /// Writes the stored best score into `label`.
    static void ShowBest(Text& label);

    /// Once for each game.
    void SetScore(int score);

private:
    /// With an ad if one is loaded, or else with the rating prompt if it is due.
    void Interrupt(int numGames, bool newBest) const;
};

}  // namespace dunkora
