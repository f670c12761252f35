#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// A collected reward: it chimes, drifts to a counter of the top bar and destroys itself.
class CurrencyCollectionAnim final : public Component {
public:
    /// Set by whoever makes the effect, before its first frame.
    Ref<Object> destination;
    /// Canvas units a second.
    float moveSpeed = 1000;
    float moveDelay = 1;

private:
    void Start() override { StartRoutine(Chime()); }
    void Update() override;
    Routine Chime();

    float timeSinceEnabled_ = 0;
};

}  // namespace dunkora
