/*
 * Counts the launch, reports it if it is a milestone, and moves on to the game's scene. On launch
 * 1 it also draws an ad spacing for this player and logs the group. The new count is stored before
 * the report and the first-launch steps, which both go by it.
 */
#include "zindle/standalone/LoadAppZindle.h"

#include <algorithm>

#include "ads/model/VideoCounters.h"
#include "core/audio/MuteButton.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Saturating.h"
#include "platform/Engine.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "zindle/model/ZindleMode.h"
#include "zindle/model/ZindleRecord.h"

namespace dunkora {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kReportedLaunches[] = {5, 10, 20, 50, 100};
constexpr int kAdSpacingGroupsSeconds[] = {30, 60, 90, 120};

void ReportLaunchMilestone(int launch) {
    // Exact matches alone are reported: launch 10 is logged, launch 11 is not.
    if (std::ranges::count(kReportedLaunches, launch) == 0) return;
    // The number is padded to two digits, so launch 5 becomes session_05 and launch 100 stays
    // session_100.
    FlurryAnalytics::LogEvent(fmt::format("session_{:02}", launch),
                              {{"int_ads", PlayerPrefsHelper::GetInt(prefs::kNumIntAds)},
                               {"video_ads", VideoCounters::GetNumVideoAds()},
                               {"wins", ZindleRecord::GetNumGames()},
                               {"num_wins_milestone", ZindleRecord::GetNumWinsMilestone()}});
}

void SetupSplitTests() {
    const int seconds = Random::Pick(kAdSpacingGroupsSeconds);
    ZindleRecord::SetMinSecBetweenAds(seconds);
    FlurryAnalytics::LogEvent(fmt::format("MIN_SEC_BETWEEN_AD_{}", seconds), {{"asdf", 1}});
}

}  // namespace

void LoadAppZindle::Start() {
    PerLaunch<ZindleMode>().dunkoraBuild = false;
    Application::SetTargetFrameRate(kFramesPerSecond);

    // Saturating, so that a count at the top of its range stays there instead of overflowing.
    const int launch = SaturatingAdd(ZindleRecord::GetNumSessions(), 1);
    ZindleRecord::SetNumSessions(launch);
    ReportLaunchMilestone(launch);
    if (launch == 1) {
        hintMsg->SetActive(false);
        SetupSplitTests();
        FlurryAnalytics::LogEvent("FIRST_APP_LAUNCH");
    }
    MuteButton::RestoreListenerVolume();
    Scene::Load("Zindle");
}

}  // namespace dunkora
