#pragma once

#include <string_view>

namespace dunkora {

/// What a free-gold video pays, and how often.
struct GoldVideoOffer {
    int amount;
    int hours;
};

/// Counts the rewarded videos that paid out, and keeps the timer of the free-gold video.
class VideoCounters {
public:
    static int GetNumVideoAds();
    /// The video count in coarse steps, for analytics.
    static int GetNumVidMilestone();
    /// Reports that the user asked for a video of that `type`.
    static void LogVideoRequest(std::string_view type);
    /// Counts a video that paid `reward` ("COACH_REWARD" or "FREE_GOLD") and reports it.
    static void LogVideoView(std::string_view reward);

    static GoldVideoOffer GetGoldVideoOffer();
    /// 1 when a free-gold video is due, else 0.
    static int GetNumGoldVids();
    /// Negative when it is overdue.
    static int SecondsUntilGoldVidAvailable();
    /// Starts the wait for the next free-gold video.
    static void UseGoldVid();
};

}  // namespace dunkora
