/*
 * Stores the moment a wait ends, not its length, and compares it with the session clock on each
 * query.
 */
#include "core/model/Cooldown.h"

#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Saturating.h"
#include "core/model/SessionVars.h"

namespace dunkora {
namespace {

constexpr int kGraceSeconds = 2;

}  // namespace

void Cooldown::Start(int seconds) const {
    PlayerPrefsHelper::SetInt(key, SaturatingAdd(SessionVars::Now(), seconds), kMirrored);
}

// An unset key reads as 0, an end long past on a running clock.
int Cooldown::SecondsLeft() const {
    return SaturatingSubtract(PlayerPrefsHelper::GetInt(key), SessionVars::Now());
}

bool Cooldown::IsOver() const {
    return SecondsLeft() <= kGraceSeconds;
}

}  // namespace dunkora
