#pragma once

#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"

namespace dunkora {

/// A panel that waits off screen, and slides to the place the scene gave it and away again.
/// It answers the messages "SlideIn" and "SlideOut".
class SlideInEffect : public Component {
public:
    SlideInEffect();

    /// From the resting place to the waiting place, in the parent's units.
    float xOffset = 0;
    float yOffset = 0;
    /// Seconds to slide in; sliding out takes half as long.
    float time = 0.5f;
    bool slideInAtStart = false;
    bool dontDeactivateAtTheStart = false;
    bool dontAutoDeactivateOnSlideout = false;
    /// Asked in while it is in, it ducks out and comes back.
    bool slideOutAndInIfAlreadyShowing = false;
    bool slideOutOtherSide = false;
    /// Made visible once the panel is out of sight; may be empty.
    Ref<Drawable> img;

    void SlideIn();
    void SlideOut();
    /// In, or on its way.
    bool IsSlidIn() const { return isSlidIn_; }

private:
    void Start() override;
    void OnDisable() override;
    void TakeStartLocation();
    void MoveIn();
    Routine DuckOutAndIn();
    Routine MoveOut();
    Vec2 Offset() const { return {xOffset, yOffset}; }

    /// Local, so that an anchored panel still finds its place after the window changes shape.
    Vec2 originalLoc_{};
    bool located_ = false;
    bool isSlidIn_ = false;
    bool slideOutAndInBecauseAlreadyShowing_ = false;
    /// Whatever is about to move the panel out or hide it.
    RoutineHandle leaving_;
    RoutineHandle ducking_;
};

}  // namespace dunkora
