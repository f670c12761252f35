#pragma once

namespace dunkora {

/// The frame's clocks, in seconds.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long, except on the real clock.
    static constexpr double kLongestFrame = 0.1;

    /// Game time since the last frame; inside a physics step, the step.
    static float Delta();
    static float UnscaledDelta();
    /// Since the launch.
    static double Now();
    static double UnscaledNow();
    /// Since the launch, long frames and pauses of the application included.
    static double RealSinceLaunch();
    static long FrameCount();
    static bool InPhysicsStep();

    static float Scale();
    static void SetScale(float scale);
};

}  // namespace dunkora
