#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Shooter;

/// A probe at the hand, active during a layup or a dunk, that tells the shooter when it is over the rim.
class Dunker final : public Component {
public:
    explicit Dunker(Shooter& shooter);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Shooter> shooter_;
};

}  // namespace dunkora
