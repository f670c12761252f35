#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace dunkora {

/// The prize-giving after a final. The animator on its object plays it on the trigger "ChampAward".
class ChampAward_C final : public Component {
public:
    /// First place and second place.
    Ref<Object> award1, award2;
    Ref<Object> cheerleaderAnchor;
    std::array<Ref<Object>, 2> cheerleaders;

    void ShowAward(bool won);
};

}  // namespace dunkora
