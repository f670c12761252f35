/*
 * Runs one timed sequence that scales the component's own object up and down, while msg is
 * switched on only between the lead-in and the end.
 */
#include "match/hud/StartMsg.h"

#include "core/audio/GameSounds.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"

namespace dunkora {
namespace {

constexpr Vec2 kVanished{0.001f, 0.001f};
constexpr float kLeadIn = 0.45f;
constexpr float kGrowTime = 0.45f;
// Includes the growth, leaving 0.1 s at full size.
constexpr float kShownTime = 0.55f;
constexpr float kShrinkTime = 0.55f;
// Starts with the shrinking, so it must outlast kShrinkTime.
constexpr float kLeadOut = 1;

}  // namespace

Routine StartMsg::ShowIntro() {
    msg->SetActive(false);
    object().SetLocalScale(kVanished);
    co_await Seconds(kLeadIn);
    msg->SetActive(true);
    Tween::Scale(object(), Vec2(1), kGrowTime).With(Ease::OutExpo);
    co_await Seconds(kShownTime);
    Tween::Scale(object(), kVanished, kShrinkTime).With(Ease::InExpo);
    GameSounds::instance->Play_whistle_02();
    co_await Seconds(kLeadOut);
    msg->SetActive(false);
}

}  // namespace dunkora
