#pragma once

#include "platform/scene/Object.h"

namespace dunkora {

class ZindleGameController;

namespace cabinet {

/// The board needs physics, so it stands in the world; but it is measured in canvas units like the console beside it,
/// and this many of them make one world unit.
inline constexpr float kWorldUnit = 50;
/// Where the middle of the board stands on the canvas, left of the console.
inline constexpr Vec2 kBoardCentre{-150, 0};

// Each builds its share of the cabinet and wires it to `game`.
void BuildBoard(Object& stage, ZindleGameController& game);
void BuildConsole(Object& canvas, ZindleGameController& game);
void BuildDialogs(Object& canvas, ZindleGameController& game);

/// Gives `object` the cabinet's gilded rim, just outside its rectangle, with lights running round it.
void BuildLitFrame(Object& object, float width, float bulbSpacing);

}  // namespace cabinet
}  // namespace dunkora
