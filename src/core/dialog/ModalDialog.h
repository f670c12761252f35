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

    /// Set for a dialog that the back key closes; while one is open, the screen behind it does not see the key.
    bool takesBackKey = false;

    static int NumModalsShowing();
    /// Whether the back key, going down or up now, is for `dialog` when it is the front one, or with none given for
    /// the screen behind the dialogs. A press that opened or closed such a dialog has done its work until the next
    /// press, so that one press takes one step back.
    static bool BackKeyIsFor(const ModalDialog* dialog = nullptr);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dunkora
