#pragma once

#include <optional>

#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"

namespace dunkora {

class Driver;

/// Takes over the court of a real match to stage single plays. The controls and the computer opponent are switched
/// off, and both players do as they are told.
class Drill {
public:
    Drill(Driver& driver, GameController& game);

    PlayerController& user;
    PlayerController& computer;

    /// Starts afresh, at 0 - 0 with full bars. `attacker` stands holding the ball `distance` from the hoop, and the
    /// defender `defenderGap` in front of that player, or else off the court.
    void Stage(PlayerController& attacker, float distance, std::optional<float> defenderGap = {});

    /// Each runs one frame.
    void Press(PlayerController& player);
    void Release(PlayerController& player);
    /// Holds a jump shot until the shooter's vertical speed has fallen to `releaseSpeed`.
    void JumpShot(PlayerController& player, float releaseSpeed);
    /// Dribbles toward the hoop until it is `distance` away.
    void RunTo(PlayerController& player, float distance);
    /// Runs until the shot has left the hand, and returns it.
    Ball& AwaitShot();

    struct Outcome {
        bool made = false;
        bool touchedRim = false;
        bool blocked = false;
        /// It dropped through the ring and the game did not count it.
        bool uncounted = false;
    };
    /// Follows the shot until it is in, or on its way to the floor.
    Outcome Follow();

private:
    void Place(PlayerController& player, float x);

    Driver& driver_;
    GameController& game_;
};

}  // namespace dunkora
