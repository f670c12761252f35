#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

/// Chimes whenever its object is shown, unless it is hidden again straight away.
class ChimeEffect : public Component {
private:
    void OnEnable() override;
};

}  // namespace dunkora
