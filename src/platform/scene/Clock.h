#pragma once

namespace dunkora {

/// The state behind `Time`, which only the engine advances.
struct Clock {
    void BeginFrame(double seconds);
    /// Uses up one physics step's worth of game time, if that much is due.
    bool TakeStep();
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const;

    double real = 0;
    double unscaled = 0;
    double scaled = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    long frame = 0;
    bool inStep = false;
};

}  // namespace dunkora
