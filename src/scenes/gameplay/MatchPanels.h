#pragma once

#include "match/hud/MatchView.h"
#include "scenes/kit/Kit.h"

namespace dunkora {

class GameController;
class TimeoutScreen;

/// The parts of the match's interface, a file each. Every builder hands the controller what it has made.
namespace gameplay {

/// The colours of the two people's kits, by player.
inline constexpr std::array kPlayerColors{kit::kGreen, Color::Hex(0xf25ca8)};
inline constexpr std::array kPlayerNames{"GREEN", "PINK"};

// Places in the canvas's order; dialogs come in front of all of these.
inline constexpr int kBreakOrder = 200;
inline constexpr int kTopHintOrder = 300;

/// Returns the hook that the board hangs from.
Object& BuildScoreboard(GameController& game, Seating seating);
void BuildControls(Object& canvas, GameController& game, Seating seating);
/// The buttons and gauges along the top of the screen.
void BuildHud(Object& canvas, GameController& game, Seating seating);
void BuildMessages(Object& canvas, GameController& game, Seating seating);
void BuildTutorialOverlay(Object& canvas, GameController& game);
void BuildTimeoutScreen(Object& canvas, GameController& game);
void BuildQuickBuyDialog(Object& canvas, TimeoutScreen& screen);
void BuildHalfTimePanel(Object& canvas, GameController& game);
void BuildPauseDialog(Object& canvas, GameController& game);

// Pieces that several of them use.

/// One person's half of the screen, the right way up for them.
Object& Seat(Object& parent, Seating seating, int player);
/// A root in the world that is laid out in canvas units, and sorts as one piece.
Object& WorldPanel(std::string name, Vec2 position, SortingLayer layer, int order = 0);
/// Makes `object` spring up each time it is shown, also while the match is frozen.
void PopsIn(Object& object);
/// Big slanted words on a ribbon.
kit::LabelWidget Ribbon(Object& parent, const kit::Words& words, Color color, float width);
/// A drop of water and a bar. Its part is the fill, which is scaled from the left.
kit::Widget<Box> HydrationGauge(Object& parent, Vec2 size);

}  // namespace gameplay
}  // namespace dunkora
