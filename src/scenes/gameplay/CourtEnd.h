#pragma once

namespace dunkora {

class GameController;
class HoopVisualAnchor;
struct HoopPicture;

/// Gives the picture of a hoop its rim, board, net and zones. Returns the hinge that a dunker pulls.
HoopVisualAnchor& BuildCourtEnd(GameController& game, const HoopPicture& picture, bool isEnemy);

}  // namespace dunkora
