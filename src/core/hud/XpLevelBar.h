#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class ProgressBar;
class Text;

/// Shows the experience level and the progress towards the next, as they stand each time the bar is enabled.
class XpLevelBar : public Component {
public:
    Ref<Text> xpLevelNum;
    Ref<Text> xpLevelNum2;  ///< Optional.
    Ref<Text> currentXp;
    Ref<ProgressBar> xpLevelBar;

    /// Shows another amount of experience, such as a step on the way to the present one.
    void Show(int xp);

private:
    void OnEnable() override;
};

}  // namespace dunkora
