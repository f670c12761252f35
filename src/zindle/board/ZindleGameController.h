#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "zindle/model/PrizeSlot.h"
#include "zindle/standalone/ZindleGameResults.h"

namespace dunkora {

class DunkoraPrizeReward;
class NumTallyUpper;
class PrizeSlotHolder;
class Text;
class Zindle;

/// Runs the board, one ball after another. In the main game each ball costs a zindle and wins a prize; stand-alone, the
/// balls are free and score points until one lands on a game over.
class ZindleGameController final : public Component {
public:
    /// Each is shown in just one of the two programs.
    std::vector<Ref<Object>> dunkoraOnly, zindleOnly;

    Ref<Zindle> zindle;
    Ref<PrizeSlotHolder> prizeSlotHolder;
    Ref<Text> headingText;
    Ref<Object> dropBallButton;
    Ref<Object> largePrizeEffect;

    // The main game.
    Ref<Object> continueButton;
    Ref<DunkoraPrizeReward> dunkoraPrizeReward;

    // The stand-alone game.
    Ref<NumTallyUpper> scoreAmtText;
    Ref<Text> bestScoreText;
    Ref<ZindleGameResults> gameResults;
    Ref<Object> exitBox;

    // For the buttons. Each stays on screen for a moment after a press, and ignores a second one.
    void DropBall();
    void ClosedDunkoraPrizeReward();
    void NewGameOnClick();

    // For the slots.
    void ReachedSlot(const PrizeSlot& slot);
    void GameOver();

private:
    /// The press that the board is waiting for.
    enum class Awaiting { Nothing, Drop, PrizeClosed, NewGame };

    void Start() override;
    void FixedUpdate() override;

    /// True once for each time that `press` is awaited.
    bool Accept(Awaiting press);
    void NewGame();
    void NextBall();
    void ShowOutOfBalls();
    void ShowLargePrizeEffect();
    Routine PlayLargePrizeEffect();
    Routine PresentPrize(PrizeSlot slot);

    void AddZindlePrize(int amount);
    void UpdateScore(int added, int speed);
    Routine EndGame(ZindleGameResults::FinishedGame game);

    Awaiting awaiting_ = Awaiting::Nothing;
    int score_ = 0;
    /// Of this game, from 1.
    int ballNum_ = 0;
    RoutineHandle celebration_;
};

}  // namespace dunkora
