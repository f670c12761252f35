/*
 * Waits 0.05 seconds after being shown, then plays one sound if GameSounds exists by then.
 */
#include "presentation/effects/ChimeEffect.h"

#include "core/audio/GameSounds.h"

namespace dunkora {
namespace {

constexpr double kDelaySeconds = 0.05;

}  // namespace

void ChimeEffect::OnEnable() {
    Invoke(kDelaySeconds, [] {
        if (GameSounds::instance) GameSounds::instance->Play_coin_glow_2();
    });
}

}  // namespace dunkora
