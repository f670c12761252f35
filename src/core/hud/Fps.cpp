/*
 * Measures the frame rate over intervals of game time and keeps a running average of the
 * intervals. The rounded average is also stored per launch, so the static analytics call works
 * without an Fps component.
 */
#include "core/hud/Fps.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/core.h>

#include "core/model/Milestone.h"
#include "platform/Math.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr std::array kRateSteps{5, 10, 20, 30, 40, 50, 55, 60};
constexpr int kFewestFramesMeasured = 2;

struct LastMeasurement {
    int fpsTotAverage = 0;
};

}  // namespace

void Fps::Start() {
    timeLeft_ = updateInterval;
}

void Fps::Update() {
    // A frozen clock gives a delta of 0, which the division below could not take.
    if (Time::Delta() <= 0) return;
    timeLeft_ -= Time::Delta();
    // Multiplying by the time scale undoes slow motion: at scale 0.5, a delta of 0.01 counts as 50
    // frames a second.
    accum_ += static_cast<float>(RoundHalfEven(Time::Scale() / Time::Delta()));
    ++frames_;
    if (timeLeft_ > 0) return;

    if (accum_ > 1 && frames_ >= kFewestFramesMeasured) CompleteInterval();
    accum_ = 0;
    frames_ = 0;
    timeLeft_ = updateInterval;
}

void Fps::CompleteInterval() {
    const int fps = RoundHalfEven(accum_ / static_cast<float>(frames_));
    ++totIntervals_;
    totCumFps_ += static_cast<float>(fps);
    const int average = static_cast<int>(GetFpsTotAverage());
    PerLaunch<LastMeasurement>().fpsTotAverage = average;
    if (text) text->SetText(fmt::format("{} {}", fps, average));
}

float Fps::GetFpsTotAverage() const {
    // No interval has been completed, so there is no average to give.
    if (totIntervals_ == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(RoundHalfEven(totCumFps_ / static_cast<float>(totIntervals_)));
}

float Fps::GetFpsAverageForAnalytics() {
    const int average = PerLaunch<LastMeasurement>().fpsTotAverage;
    // The smaller of the two is taken, so the reported step cannot exceed the measured average.
    return static_cast<float>(std::min(average, ReachedMilestone(average, kRateSteps)));
}

}  // namespace dunkora
