#include "match/court/BallDepth.h"

#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "presentation/look/BallVisual.h"
#include "presentation/look/FigureOrder.h"
#include "presentation/look/Tail.h"

namespace dunkora {
namespace {

/// Where the ball's picture can overlap the ring or the net, from the middle of the ring.
constexpr Bounds kHoopPicture{{-0.9f, -1.3f}, {0.9f, 0.4f}};

}  // namespace

BallDepth::BallDepth(GameController& game) : game_(game) {}

void BallDepth::LateUpdate() {
    const Ball* ball = game_->ball.Get();
    if (!ball || ball->aboutToBeDestroyed) return;
    const Vec2 at = ball->object().DrawnPosition();
    const bool inHoop = ball->canScore && kHoopPicture.Contains(Vec2(std::abs(at.x), at.y) - court::kHoop);
    const std::string_view band = inHoop ? figure_order::kInHoop : figure_order::kPlayer;
    game_->ballVisual->SetSortingLayerName(band);
    game_->ballTail->SetSortingLayerName(band);
}

}  // namespace dunkora
