#pragma once

#include "presentation/look/BallVisual.h"
#include "presentation/look/IkBall.h"
#include "presentation/look/Tail.h"

namespace dunkora {

/// The one ball that a match shows.
struct DrawnBall {
    IkBall& ikBall;
    BallVisual& visual;
    Tail& tail;
};

/// Makes `object` a ball of radius 0.25. Call `SetVisual` to colour it.
BallVisual& AddBallVisual(Object& object);

/// Adds the objects "IkBall" and "BallTail" to `parent`.
DrawnBall BuildDrawnBall(Object& parent);

}  // namespace dunkora
