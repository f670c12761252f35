/*
 * Tests a ball inside the ring's trigger at each contact callback, by the line from its previous
 * position to its present one. When that line crosses the ring downward, the ball is marked as
 * scored and slowed, the game controller works out the points, and those choose the burst of
 * stars.
 */
#include "match/court/BasketTrigger.h"

#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/court/StarBurst.h"
#include "match/flow/GameController.h"
#include "platform/physics/RigidBody.h"
#include "presentation/effects/ShakeEffect.h"

namespace dunkora {
namespace {

/// Divides the ball's speed as the net takes it.
constexpr float kNetDrag = 5;
constexpr float kShakeSeconds = 0.85f;
constexpr float kShakeAmount = 0.035f;

StarBurst::Kind BurstFor(int points, bool dunk, bool byComputer) {
    using enum StarBurst::Kind;
    // Three points take precedence over a dunk, and the computer's dunk gets its ordinary
    // two-point burst.
    if (points == 3) return byComputer ? Score3Enemy : Score3;
    return byComputer ? Score2Enemy : dunk ? ScoreDunk : Score2;
}

}  // namespace

void BasketTrigger::OnTriggerStay(Collider& other) {
    Ball* ball = Ball::Of(other);
    // The callback repeats while the ball is inside, so didScore is what keeps one basket from
    // counting twice.
    if (!ball || ball->didScore || ball->aboutToBeDestroyed) return;
    // A lob that only just clears the ring never reaches the zone above it, and is a basket all the same.
    if ((ball->canScore || ball->IsOnFirstFlight()) && DroppedThrough(*ball)) Score(*ball);
}

bool BasketTrigger::DroppedThrough(const Ball& ball) const {
    const Vec2 from = ball.previousPosition - object().Position();
    const Vec2 to = ball.object().Position() - object().Position();
    if (from.y <= 0 || to.y > 0) return false;
    // Finds x at ring height. From (-0.2, 0.3) to (0.4, -0.1) the crossing is 0.75 of the way, at
    // x 0.25, which is within 0.55. The check above keeps the divisor positive.
    return std::abs(std::lerp(from.x, to.x, from.y / (from.y - to.y))) < court::kRingRadius;
}

void BasketTrigger::Score(Ball& ball) {
    ball.object().layer = court::layers::kScoredBall;
    // canScore is set for a lob as well, because BallDepth draws the ball inside the hoop only
    // while it is true.
    ball.didScore = ball.canScore = true;
    ball.beingLayedUp = false;
    ball.rb->SetVelocity(ball.rb->Velocity() / kNetDrag);

    const int points = gameController->BallInBasket(isEnemyBasket, ball.numRimHits, ball.wasBlocked);
    const bool byComputer = isEnemyBasket && !gameController->twoPlayerMode;
    starParticles->Play(BurstFor(points, gameController->IsDunkTriggered(), byComputer));
    hoopVisual->Shake(kShakeSeconds, kShakeAmount);
}

}  // namespace dunkora
