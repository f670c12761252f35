#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Counts a label up to a number, ticking and pulsing on the way.
class NumTallyUpper final : public Component {
public:
    Ref<Text> text;

    /// `speed` is what each step adds.
    void UpdateNum(int startNum, int finishNum, int speed, bool playSound);

private:
    Routine CountUp(int startNum, int finishNum, int speed, bool playSound);
};

}  // namespace dunkora
