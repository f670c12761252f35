/*
 * Gives an object the look of a ball, and builds a match's ball with a fading trail. The trail is
 * a sibling of the ball and knows it only through tail.parent.
 */
#include "scenes/figure/Balls.h"

#include "platform/scene/Object.h"
#include "presentation/look/FigureOrder.h"

namespace dunkora {
namespace {

constexpr Color kTrailColor = Color::Hex(0xfff0d0, 0.4f);
constexpr float kTrailWidth = 0.42f;
constexpr float kTrailSeconds = 0.16f;

}  // namespace

BallVisual& AddBallVisual(Object& object) {
    auto& visual = object.Add<BallVisual>();
    visual.ball = object.Add<SpriteRenderer>(Sprite::Load("figure/ball/ball"));
    visual.ballFill = object.AddChild("Fill").Add<SpriteRenderer>();
    visual.ballBlocked = Sprite::Load("figure/ball/blocked");
    // A default that callers may replace: a figure sets its own band on its ball afterwards.
    visual.SetSortingLayerName(figure_order::kPlayer);
    return visual;
}

DrawnBall BuildDrawnBall(Object& parent) {
    Object& ball = parent.AddChild("IkBall");

    auto& trail = parent.AddChild("BallTail").Add<Trail>();
    trail.color = kTrailColor;
    trail.width = kTrailWidth;
    trail.seconds = kTrailSeconds;

    auto& tail = trail.object().Add<Tail>();
    tail.parent = ball;
    tail.trailRenderer = trail;
    tail.SetSortingLayerName(figure_order::kPlayer);
    // Braces evaluate from left to right, so IkBall is added before the visual.
    return {ball.Add<IkBall>(), AddBallVisual(ball), tail};
}

}  // namespace dunkora
