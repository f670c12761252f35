#pragma once

#include "platform/Math.h"

namespace dunkora {

/// Where the replay stands on the results screen, in screen pixels from the top left: x, y, width and height. The
/// frame takes the screen's shape and leaves the lower part free for the buttons.
struct ReplayRect {
    float x, y, width, height;
    static ReplayRect For(float screenWidth, float screenHeight, bool superWide);
};

/// How full the bar of a GIF being saved is shown. It moves before the encoder reports anything: a bonus of one point
/// grows by half a point with each update, to five.
class SaveProgressBar {
public:
    /// `progress` is the encoder's, in percent; answers the whole percent to show.
    int Next(float progress);

private:
    float bonus_ = 1;
};

}  // namespace dunkora
