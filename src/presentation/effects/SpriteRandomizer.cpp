/*
 * Hides every decoration, then draws from a shrinking copy of the list, so that no entry is picked
 * twice and RandomObjects stays whole.
 */
#include "presentation/effects/SpriteRandomizer.h"

#include "platform/scene/Random.h"

namespace dunkora {

void SpriteRandomizer::Start() {
    std::vector<Ref<Object>> hidden = RandomObjects;
    for (const auto& decoration : hidden) decoration->SetActive(false);

    // With 2 and 5 it shows 2 to 4, or fewer when the list runs out.
    for (int left = Random::Int(minObjects, maxObjects); left > 0 && !hidden.empty(); --left) {
        const auto chosen = hidden.begin() + Random::Int(0, static_cast<int>(hidden.size()));
        (*chosen)->SetActive(true);
        hidden.erase(chosen);
    }
}

}  // namespace dunkora
