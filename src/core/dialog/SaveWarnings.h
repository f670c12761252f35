#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Tells the user, in any scene, when their progress is at risk.
class SaveWarnings final : public Component {
public:
    /// Opened once, if the save could not be read at this launch.
    Ref<Object> unreadableDialog;
    Ref<Text> keptAs;
    /// Shown for as long as writes fail, with their cause.
    Ref<Object> failingBanner;
    Ref<Text> failingText;

private:
    void Start() override;
    void Update() override;
};

}  // namespace dunkora
