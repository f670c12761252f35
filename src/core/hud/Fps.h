#pragma once

#include "platform/scene/Component.h"

namespace dunkora {

class Text;

/// Measures the frame rate, an interval at a time. Time spent paused does not count.
class Fps : public Component {
public:
    /// Optional; shows the last interval's rate and the overall average.
    Ref<Text> text;
    float updateInterval = 1;  ///< Seconds.

    /// The mean of the intervals so far, as a whole number; not a number before the first has passed.
    float GetFpsTotAverage() const;
    /// The latest average of any meter in this launch, in coarse steps.
    static float GetFpsAverageForAnalytics();

private:
    void Start() override;
    void Update() override;
    void CompleteInterval();

    float accum_ = 0;
    int frames_ = 0;
    float timeLeft_ = 0;
    int totIntervals_ = 0;
    float totCumFps_ = 0;
};

}  // namespace dunkora
