#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace dunkora {

/// Marks a dialog, and hides other parts of the screen while it is open. What any dialog hid comes back when the last
/// one closes, in whatever order they close.
class ModalDialog final : public Component {
public:
    std::vector<Ref<Object>> objectsToHideWhenShown;
    /// Hidden while this dialog is open on top of another.
    std::vector<Ref<Object>> inModalObjectsToHideWhenShown;

    static int NumModalsShowing();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dunkora
