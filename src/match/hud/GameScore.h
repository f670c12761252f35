#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

class GameController;
class Text;

/// The two scores of a match, and the scoreboard that shows them. A basket counts at once; the board follows a point
/// at a time, bouncing, while the crowd reacts. In a live event its right-hand side shows the user's best entry.
class GameScore final : public Component {
public:
    int player1Score = 0;
    int player2Score = 0;

    Ref<GameController> gameController;
    Ref<Object> visual;
    Ref<Text> roundName;
    Ref<Text> score1Name, score2Name;
    /// Tens and units.
    Ref<Text> score1A, score1B, score2A, score2B;

    /// Clears both scores and shows the board.
    void Reset();
    void AddShot(bool isEnemyBasket, int pointValue);
    void UpdateScoreBoard(int score1, int score2);

private:
    void Start() override;
    Routine CountUp(bool isEnemyBasket, int pointValue, int shown1, int shown2);
    Routine Bounce(bool cheer);
    void ShowScores(int score1, int score2);

    RoutineHandle countUp_;
    bool playCrowdReactionSounds_ = false;
};

}  // namespace dunkora
