#pragma once

namespace dunkora {

class Drawable;
class GameController;
class Object;
class PlayerController;
class PlayerVisual;
class Shadow;

struct CourtPlayer {
    PlayerController& controller;
    PlayerVisual& visual;
    /// The icon that shows when the player needs a drink.
    Drawable& hydrationWarning;
};

/// A player's body, hands, figure, shadow and stamina bar. The caller gives it its opponent and its hoop's hinge.
CourtPlayer BuildCourtPlayer(GameController& game, bool isPlayer2);

/// Adds to `parent` a shadow on the floor, `width` across, that follows `caster` and shrinks as it rises.
Shadow& AddFloorShadow(Object& parent, Object& caster, float width);

}  // namespace dunkora
