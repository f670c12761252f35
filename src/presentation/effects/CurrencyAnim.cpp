/*
 * Waits out the delay and any blocking object, then flies the coin and hides it. The delay keeps
 * counting while blocked, so it may already be over when the blocker goes.
 */
#include "presentation/effects/CurrencyAnim.h"

#include "core/audio/GameSounds.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr float kCoinSpacingSeconds = 0.25f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void CurrencyAnim::OnEnable() {
    // Only the image is hidden, as the object must stay active to be updated.
    img->SetVisible(false);
    startedMove_ = false;
    delayTimer_ = 0;
}

void CurrencyAnim::FixedUpdate() {
    if (startedMove_) return;
    delayTimer_ += Time::Delta();
    const auto& blocker = dontShowUntilThisObjectIsDeactivated;
    if (delayTimer_ >= delayTime && !(blocker && blocker->IsActive())) StartRoutine(Fly());
}

Routine CurrencyAnim::Fly() {
    startedMove_ = true;
    // Coin 3 waits 0.75 seconds, and each takes off while the one before is halfway.
    co_await Seconds(num * kCoinSpacingSeconds);
    img->SetVisible(true);
    GameSounds::instance->Play_chime_2_beeps_2();
    if (playExtraChime) GameSounds::instance->Play_coin_glow_2();
    Tween::Move(object(), destination->Position(), kFlightSeconds);
    co_await Seconds(kFlightSeconds);
    object().SetActive(false);
}

}  // namespace dunkora
