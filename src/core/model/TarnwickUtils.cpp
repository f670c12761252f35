/*
 * Formats durations as clock text and rounds them up to a fixed scale of steps.
 */
#include "core/model/TarnwickUtils.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace dunkora {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// Must stay in ascending order, because the lookup is a binary search.
constexpr std::array kDurationSteps{10,  20,  30,  40,  50,  60,  70,  80,  100, 120,
                                    140, 160, 180, 200, 250, 300, 400, 500, 600};

}  // namespace

std::string TarnwickUtils::GetTimeFromSeconds(int totalSec) {
    // 93,800 seconds is a day and 7,400 seconds, which gives "2:03:20".
    return GetTotalTimeFromSeconds(totalSec % kSecondsPerDay);
}

std::string TarnwickUtils::GetTotalTimeFromSeconds(int totalSec) {
    // A negative duration reads "0:00".
    const int total = std::max(totalSec, 0);
    const int hours = total / kSecondsPerHour;
    const int minutes = total % kSecondsPerHour / kSecondsPerMinute;
    const int seconds = total % kSecondsPerMinute;
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{}:{:02}", minutes, seconds);
}

int TarnwickUtils::GetRoundedSeconds(int seconds) {
    // The cap at 600 guarantees that the search finds a step: 85 gives 100, 700 gives 600, and 0
    // or less gives 10.
    return *std::ranges::lower_bound(kDurationSteps, std::min(seconds, kDurationSteps.back()));
}

}  // namespace dunkora
