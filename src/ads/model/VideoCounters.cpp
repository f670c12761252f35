/*
 * Counts paid-out videos in a stored integer, reports them to analytics and times the free-gold
 * video with a cooldown. The video count and the cooldown are independent: LogVideoView does not
 * start the wait, and UseGoldVid does not count a view. The stored gold-video setting selects the
 * offer, which fixes both the payout and the length of the wait.
 */
#include "ads/model/VideoCounters.h"

#include <array>

#include "ads/model/AdMediation.h"
#include "core/model/Cooldown.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/Lookup.h"
#include "core/model/Milestone.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"

namespace dunkora {
namespace {

constexpr char kNumVideoAdsKey[] = "NUM_VIDEO_ADS";
constexpr std::array kVideoMilestones{1, 2, 5, 10, 25, 50, 100, 200};

constexpr Cooldown kGoldVideo{"NEXT_GOLD_VID_TS"};
// Indexed by the stored setting, each pair being amount and then hours: setting 1 pays 5 every
// hour, and setting 4 pays 5 every 4 hours.
constexpr std::array<GoldVideoOffer, 6> kOffersBySetting{{{3, 1}, {5, 1}, {10, 1}, {3, 4}, {5, 4}, {10, 4}}};
constexpr int kSecondsPerHour = 3600;
constexpr int kWatchingSeconds = 45;  // The time spent on a video counts towards the wait for the next.

}  // namespace

int VideoCounters::GetNumVideoAds() {
    return PlayerPrefsHelper::GetInt(kNumVideoAdsKey);
}

int VideoCounters::GetNumVidMilestone() {
    return ReachedMilestone(GetNumVideoAds(), kVideoMilestones);
}

void VideoCounters::LogVideoRequest(std::string_view type) {
    FlurryAnalytics::LogEvent("PLAY_VIDEO_AD", {{"type", type}, {"num_wins_milestone", Stats::GetNumWinsMilestone()}});
}

void VideoCounters::LogVideoView(std::string_view reward) {
    // Read before the counter goes up, so the event describes the state before this video: on the
    // tenth view num_video_ads is 10, while num_vid_milestone is still worked out from 9.
    const int vidMilestone = GetNumVidMilestone();
    const int winsMilestone = Stats::GetNumWinsMilestone();
    const int sessions = Stats::GetNumSessions();
    const int views = PlayerPrefsHelper::AddInt(kNumVideoAdsKey, 1, kMirrored);
    // AddInt answers the new total, so 1 marks the first video ever counted. That video sends the
    // first-time events as well as the regular ones below.
    if (views == 1) {
        FlurryAnalytics::LogScreenEvent("FIRST_VIDEO_AD", {},
                                        {{"reward", reward}, {"num_wins_milestone", winsMilestone}});
        AdMediation::TrackEventInTj("FIRST_VIDEO_AD", sessions);
    }
    FlurryAnalytics::LogEvent("VIDEO_AD", {{"num_video_ads", views},
                                           {"sessions", sessions},
                                           {"reward", reward},
                                           {"num_wins_milestone", winsMilestone},
                                           {"num_vid_milestone", vidMilestone}});
    AdMediation::TrackEventInTj("VIDEO_AD", sessions);
    AdMediation::TrackEventInTj("VIDEO_AD_COMPLETED", sessions);
}

GoldVideoOffer VideoCounters::GetGoldVideoOffer() {
    // The first offer is the fallback for a setting that has no entry in the table.
    return AtOr(kOffersBySetting, PlayerPrefsHelper::GetInt(prefs::kGoldVid), kOffersBySetting.front());
}

int VideoCounters::GetNumGoldVids() {
    return kGoldVideo.IsOver() ? 1 : 0;
}

int VideoCounters::SecondsUntilGoldVidAvailable() {
    return kGoldVideo.SecondsLeft();
}

void VideoCounters::UseGoldVid() {
    // A one-hour offer waits 1 * 3600 - 45 = 3555 seconds, and a four-hour one 14355. The offer is
    // looked up at this moment, so the setting in force now decides the wait.
    kGoldVideo.Start(GetGoldVideoOffer().hours * kSecondsPerHour - kWatchingSeconds);
}

}  // namespace dunkora
