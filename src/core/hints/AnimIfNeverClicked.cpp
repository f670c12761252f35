/*
 * The marker's state is worked out on enabling only, so a win or a preference changed meanwhile
 * shows at the next enabling.
 */
#include "core/hints/AnimIfNeverClicked.h"

#include "core/model/Stats.h"
#include "platform/animation/Tween.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

constexpr float kPulseScale = 1.08f;
constexpr float kPulseTime = 0.45f;

}  // namespace

void AnimIfNeverClicked::OnEnable() {
    const bool due = minWins == 0 || Stats::GetNumWins() >= minWins;
    ShowMarker(due && Use<Preferences>().GetInt(playerPrefName) == 0);
}

void AnimIfNeverClicked::OnClick() {
    Use<Preferences>().SetInt(playerPrefName, 1);
    ShowMarker(false);
}

void AnimIfNeverClicked::ShowMarker(bool shown) {
    if (exclamationIcon) exclamationIcon->SetActive(shown);
    if (!anim) return;
    // The old pulse is stopped and the scale put back to 1 first, or a new pulse would start from
    // a half-grown size.
    Tween::Cancel(*anim);
    anim->SetLocalScale(1);
    if (shown) Tween::Scale(*anim, Vec2(kPulseScale), kPulseTime).With(Ease::InOutSine).PingPong().Unscaled();
}

}  // namespace dunkora
