/*
 * Shows the first or second prize, flips the cheerleaders sideways half of the time, and starts
 * the sounds and the animation.
 */
#include "career/results/ChampAward_C.h"

#include "core/audio/GameSounds.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

constexpr int kMirroredPercent = 50;
constexpr std::array kMirroredScales{0.98f, 1.05f};

}  // namespace

void ChampAward_C::ShowAward(bool won) {
    award1->SetActive(won);
    award2->SetActive(!won);

    const bool mirrored = Random::Chance(kMirroredPercent);
    // The minus sign on x mirrors the whole group, after which the two cheerleaders are resized by
    // 0.98 and 1.05; unmirrored, they return to 1.
    cheerleaderAnchor->SetLocalScale({mirrored ? -1 : 1, 1});
    for (std::size_t i = 0; i < cheerleaders.size(); ++i)
        cheerleaders[i]->SetLocalScale(mirrored ? kMirroredScales[i] : 1);

    if (GameSounds::instance) {
        GameSounds::instance->Play_air_pump();
        GameSounds::instance->Play_quick_applause();
    }
    object().Get<Animator>()->SetTrigger("ChampAward");
}

}  // namespace dunkora
