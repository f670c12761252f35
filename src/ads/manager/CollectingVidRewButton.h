#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// The full-screen button that lies under an ad. It keeps the user off the screen behind it, and is their way out if
/// the ad never reports its end.
class CollectingVidRewButton final : public Component {
public:
    /// For status lines while debugging; hidden.
    Ref<Text> debugText;
    Ref<Object> tapToContinueText;

    void OnClick();
    void ForceCompleteVid();

private:
    void OnEnable() override;
    void Update() override;

    /// Unscaled, because an ad may be shown while the game stands still.
    float timeEnabled_ = 0;
};

}  // namespace dunkora
