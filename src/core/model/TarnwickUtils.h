#pragma once

#include <string>

namespace dunkora {

/// Durations as the screens and the analytics events write them.
class TarnwickUtils {
public:
    /// "2:05" or "1:02:05". Whole days are dropped, as suits a countdown.
    static std::string GetTimeFromSeconds(int totalSec);
    /// The same form with the hours running on past a day: "26:03:20".
    static std::string GetTotalTimeFromSeconds(int totalSec);
    /// The duration rounded up to one of a few steps from 10 to 600.
    static int GetRoundedSeconds(int seconds);
};

}  // namespace dunkora
