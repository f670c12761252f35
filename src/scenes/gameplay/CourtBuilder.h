#pragma once

namespace dunkora {

class GameController;

/// Builds all that stands on the court: the arena, its physics, both hoops, both players and the drawn ball.
/// `game.gameRoster` must be there already. Hands `game` its players and their visuals, `gameComputer`, `ikBall`,
/// `ballTail`, `ballShadow` and `ballTemplate`, and the roster its `hydrationWarning`.
void BuildCourt(GameController& game);

}  // namespace dunkora
