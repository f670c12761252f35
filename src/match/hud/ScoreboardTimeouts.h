#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace dunkora {

/// The scoreboard's row of lights, one lit for each timeout that the user has left.
class ScoreboardTimeouts final : public Component {
public:
    std::vector<Ref<Drawable>> lights;
    Color onColor, offColor;

    void SetNumTimeouts(int count) {
        for (int i = 0; i < std::ssize(lights); ++i) lights[i]->color = i < count ? onColor : offColor;
    }
};

}  // namespace dunkora
