/*
 * Answers hits on the rim and the board with a sound, a vibration and a shake of the hoop's
 * picture. The rim spaces its answers with a timer, while the board answers every contact.
 */
#include "match/court/Hoop.h"

#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "platform/scene/Time.h"
#include "presentation/effects/ShakeEffect.h"

namespace dunkora {
namespace {

constexpr float kMinTimeBetweenHits = 0.1f;
constexpr float kRimShakeSeconds = 2;
constexpr float kRimShakeAmount = 0.065f;
constexpr float kBoardShakeSeconds = 1;
constexpr float kBoardShakeAmount = 0.045f;

}  // namespace

Hoop::Hoop(ShakeEffect& hoopVisual) : hoopVisual_(hoopVisual) {}

void Hoop::Update() {
    timeSinceHit_ += Time::Delta();
}

void Hoop::OnCollisionEnter(Collider&) {
    // Ignored hits do not restart the timer: of contacts at 0, 0.06 and 0.12 seconds, the first
    // and third rattle. The timer starts at 1, so the very first hit is answered.
    if (timeSinceHit_ <= kMinTimeBetweenHits) return;
    timeSinceHit_ = 0;
    GameSounds::instance->Play_rattling_hinge();
    hoopVisual_->Shake(kRimShakeSeconds, kRimShakeAmount);
    GameVibrations::instance->PlayHitHoop();
}

BackBoard::BackBoard(ShakeEffect& hoopVisual) : hoopVisual_(hoopVisual) {}

void BackBoard::OnCollisionEnter(Collider&) {
    GameSounds::instance->Play_unselect();
    GameVibrations::instance->PlayHitBackBoard();
    hoopVisual_->Shake(kBoardShakeSeconds, kBoardShakeAmount);
}

}  // namespace dunkora
