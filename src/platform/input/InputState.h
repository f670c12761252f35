#pragma once

#include <bitset>
#include <deque>

#include "platform/input/Input.h"

namespace dunkora {

/// The state behind `Input`: turns queued events into what one frame, or one physics step, sees.
struct InputState {
    using Keys = std::bitset<512>;

    struct Edges {
        Keys pressed;
        Keys released;
    };

    void BeginFrame();
    /// Hands the key edges gathered since the last physics step to this one.
    void BeginStep();
    /// While time stands still, presses must not pile up for the first step after it.
    void DropLatched() { latched = {}; }

    std::deque<InputEvent> queue;

    std::vector<Touch> touches;
    Vec2 mouse{-1, -1};
    bool mouseHeld = false;
    bool mousePressed = false;
    bool mouseReleased = false;
    Vec2 wheel{};
    Keys held;
    Edges frame;
    Edges latched;
    Edges step;
    std::string typed;

private:
    // Each answers false to leave the event for the next frame, so that no press hides behind its own release.
    bool Apply(const Touch& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const MouseEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TextEvent& event);
};

}  // namespace dunkora
