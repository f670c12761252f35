#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Shows the experience level and the progress towards the next, as they stand each time the bar is enabled.
class XpLevelBar : public Component {
public:
    Ref<Text> xpLevelNum;
    Ref<Text> xpLevelNum2;  ///< Optional.
    Ref<Text> currentXp;
    /// Spans the bar's background from the left, as far as the progress goes.
    Ref<Object> xpLevelBarFill;

private:
    void OnEnable() override;
};

}  // namespace dunkora
