#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// The message that pops up, and goes with a whistle, as a match starts. It plays each time it is enabled.
class StartMsg final : public Component {
public:
    Ref<Object> msg;

private:
    void OnEnable() override { StartRoutine(ShowIntro()); }
    Routine ShowIntro();
};

}  // namespace dunkora
