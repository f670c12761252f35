/*
 * Looks at what enters the zone and has the commentator mock a ball that was not blocked, did not
 * score and has no rim hits.
 */
#include "match/court/OutOfBounds.h"

#include "match/commentary/VoiceOvers.h"
#include "match/court/Ball.h"
#include "match/flow/GameController.h"

namespace dunkora {

OutOfBounds::OutOfBounds(GameController& game) : game_(game) {}

void OutOfBounds::OnTriggerEnter(Collider& other) {
    const Ball* ball = Ball::Of(other);
    const bool airBall = ball && !ball->wasBlocked && !ball->didScore && ball->numRimHits == 0;
    if (airBall && game_->voiceOvers) game_->voiceOvers->PlayNotEvenClose();
}

}  // namespace dunkora
