/*
 * Puts the court together and connects its parts through GameController. The arena supplies the
 * pictures of the hoops, the physics and ends are built around them, and two players are made and
 * introduced to each other. The computer's brain and the one visible ball come last, since they
 * rely on what was set before.
 */
#include "scenes/gameplay/CourtBuilder.h"

#include "match/court/BallDepth.h"
#include "match/court/Court.h"
#include "match/court/HoopVisualAnchor.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/PlayerController.h"
#include "match/player/PlayerState.h"
#include "presentation/effects/Shadow.h"
#include "presentation/look/PlayerVisual.h"
#include "scenes/arena/ArenaBuilder.h"
#include "scenes/figure/Balls.h"
#include "scenes/gameplay/CourtEnd.h"
#include "scenes/gameplay/CourtPhysics.h"
#include "scenes/gameplay/CourtPlayer.h"

namespace dunkora {
namespace {

constexpr float kBallShadowWidth = 0.65f;
/// Out of sight, until the first ball is thrown.
constexpr Vec2 kBallOffstage{100, 0};

void AddDrawnBall(GameController& game) {
    Object& root = Scene::Create("DrawnBall");
    const DrawnBall ball = BuildDrawnBall(root);
    // The ball is moved before its shadow is made, because AddFloorShadow takes the shadow's
    // starting x from the ball's position.
    ball.ikBall.object().At(kBallOffstage);
    root.Add<BallDepth>(game);
    game.ikBall = ball.ikBall;
    game.ballVisual = ball.visual;
    game.ballTail = ball.tail;
    game.ballShadow = AddFloorShadow(root, ball.ikBall.object(), kBallShadowWidth);
}

// Reads both controllers from `game`, so they must be set first. The PlayerState sits on the
// user's object and is handed to the AI, which sits on the computer's.
void AddComputer(GameController& game) {
    PlayerController& user = *game.playerController;
    PlayerController& computer = *game.enemyPlayerController;
    auto& state = user.object().Add<PlayerState>();
    state.pc = user;

    auto& ai = computer.object().Add<ComputerAI>();
    ai.pc = computer;
    ai.gameComputer = game.gameComputer;
    ai.opponentState = state;
    computer.computerAI = ai;
    computer.isComputer = true;
}

}  // namespace

void BuildCourt(GameController& game) {
    const Arena arena = BuildArena();
    BuildCourtPhysics();
    // The template and `gameComputer` must be set before the players are built: BuildCourtPlayer
    // passes the first to the shooter and the second to the sprint bar.
    game.ballTemplate = BuildLooseBall;
    game.gameComputer = Scene::Create("GameComputer").Add<GameComputer>();

    const CourtPlayer left = BuildCourtPlayer(game, false);
    const CourtPlayer right = BuildCourtPlayer(game, true);
    // Each player needs a reference to the other, so this waits until both exist.
    left.controller.opponent = right.controller;
    right.controller.opponent = left.controller;
    left.controller.hoopVisualAnchor = BuildCourtEnd(game, arena.player, false);
    right.controller.hoopVisualAnchor = BuildCourtEnd(game, arena.enemy, true);

    game.playerController = left.controller;
    game.playerVisual = left.visual;
    // The two warning icons have different owners: the left player's goes to the roster, the right
    // player's to the GameComputer.
    game.gameRoster->hydrationWarning = left.hydrationWarning;
    game.enemyPlayerController = right.controller;
    game.enemyPlayerVisual = right.visual;
    game.gameComputer->hydrationWarning = right.hydrationWarning;
    AddComputer(game);
    AddDrawnBall(game);
}

}  // namespace dunkora
