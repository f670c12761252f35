/*
 * Adds each frame's length to the running clocks and to a store of game time, from which TakeStep
 * draws fixed steps until less than one is left. Time reads and scales the launch's one Clock.
 */
#include "platform/scene/Time.h"

#include <algorithm>

#include "platform/scene/Clock.h"
#include "platform/scene/Services.h"

namespace dunkora {
namespace {

constexpr float kFastestScale = 100;

}  // namespace

void Clock::BeginFrame(double seconds) {
    // A frame of 0.25 s adds 0.25 to the real clock but 0.1 to the unscaled one. At scale 0.5,
    // game time gains 0.05: two steps of 0.02, with 0.01 left for a StepFraction of 0.5.
    const double counted = std::clamp(seconds, 0.0, Time::kLongestFrame);
    ++frame;
    real += seconds;
    unscaled += counted;
    scaled += counted * scale;
    unstepped += counted * scale;
    unscaledDelta = static_cast<float>(counted);
    delta = static_cast<float>(counted * scale);
}

bool Clock::TakeStep() {
    if (scale == 0 || unstepped < Time::kFixedStep) return false;
    unstepped -= Time::kFixedStep;
    return true;
}

float Clock::StepFraction() const {
    return std::min(static_cast<float>(unstepped) / Time::kFixedStep, 1.f);
}

float Time::Delta() {
    return InPhysicsStep() ? kFixedStep : PerLaunch<Clock>().delta;
}

float Time::UnscaledDelta() {
    return PerLaunch<Clock>().unscaledDelta;
}

double Time::Now() {
    return PerLaunch<Clock>().scaled;
}

double Time::UnscaledNow() {
    return PerLaunch<Clock>().unscaled;
}

double Time::RealSinceLaunch() {
    return PerLaunch<Clock>().real;
}

long Time::FrameCount() {
    return PerLaunch<Clock>().frame;
}

bool Time::InPhysicsStep() {
    return PerLaunch<Clock>().inStep;
}

float Time::Scale() {
    return PerLaunch<Clock>().scale;
}

void Time::SetScale(float scale) {
    // Zero, negative and NaN scales all stop game time.
    PerLaunch<Clock>().scale = scale > 0 ? std::min(scale, kFastestScale) : 0;
}

}  // namespace dunkora
