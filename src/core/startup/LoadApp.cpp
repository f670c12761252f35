/*
 * Takes the app from launch to its first real scene. Start counts the launch and prepares the
 * stored state, begins the guest and social logins, and schedules OpenFirstScene. CountLaunch has
 * to come before the social login, since it fills in the setting that the login reads and, on a
 * new install, stores the defaults. The choice of scene rests on flags in SessionVars, the stored
 * tutorial progress and the team name.
 */
#include "core/startup/LoadApp.h"

#include "ads/manager/AdsManager.h"
#include "ads/model/AdMediation.h"
#include "ads/model/VideoCounters.h"
#include "career/model/Tournaments.h"
#include "core/audio/MuteButton.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/Navigation.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Saturating.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "core/startup/SplitTests.h"
#include "online/model/AccountKeys.h"
#include "online/model/PlayFabManager.h"
#include "online/model/SocialPlatform.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "roster/model/Players.h"
#include "roster/model/TeamName.h"
#include "zindle/model/BallInPlay.h"

namespace dunkora {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kSplashSeconds = 1;
constexpr int kNumLeagues = 5;
constexpr int kLastLaunchWithTutorial = 3;
constexpr int kMostWinsToOpenOnTour = 1;
constexpr int kReportedLaunches[] = {5, 10, 20, 50, 100};
constexpr char kWomenSetUpKey[] = "FEMALES_AND_CUSTOMIZATIONS_ARE_SETUP";

void JoinLeagueOnce() {
    // 0 stands for no league yet. The upper bound of the draw is left out, so the result is 1 to
    // 5.
    if (PlayerPrefsHelper::GetInt(prefs::kLeagueNum) != 0) return;
    PlayerPrefsHelper::SetInt(prefs::kLeagueNum, Random::Int(1, kNumLeagues + 1), kLocalOnly);
    PlayerPrefsHelper::SetInt(prefs::kLbVersion, 0, kLocalOnly);
}

// Has a stored flag of its own instead of relying on the launch count, so an install with earlier
// launches also goes through it once.
void SetUpWomenOnce() {
    if (PlayerPrefsHelper::GetInt(kWomenSetUpKey) != 0) return;
    Players::SetActiveStarterNum(true, Players::kNoStarter);
    PlayerPrefsHelper::SetInt(kWomenSetUpKey, 1, kLocalOnly);
}

void ReportLaunchMilestone(int launch) {
    // The match is exact: launch 5 logs "session_05", and launch 6 logs nothing.
    if (std::ranges::count(kReportedLaunches, launch) == 0) return;
    const std::string event = fmt::format("session_{:02}", launch);
    FlurryAnalytics::LogEvent(event, {{"wins", Stats::GetNumWins()},
                                      {"losses", Stats::GetNumLosses()},
                                      {"currentTournament", Tournaments::GetCurrentTournamentNum()},
                                      {"video_ads", VideoCounters::GetNumVideoAds()}});
    AdMediation::TrackEventInTj(event, Stats::GetNumWins());
}

void ResumeUnfinishedTutorial(SessionVars& session) {
    // This launch is already counted, so launches 1 to 3 pass and the fourth leaves the flags
    // alone.
    if (Stats::GetNumSessions() > kLastLaunchWithTutorial) return;
    if (PlayerPrefsHelper::GetInt(prefs::kStartedTutorial) == 0)
        session.goToTutorial = true;
    else if (PlayerPrefsHelper::GetInt(prefs::kCompletedScrim) == 0)
        session.goToTutorial = session.goToScrimmage = true;
}

}  // namespace

void LoadApp::Awake() {
    Application::SetTargetFrameRate(kFramesPerSecond);
}

void LoadApp::Start() {
    CountLaunch();
    BallInPlay::SettleUnfinished();
    SetUpWomenOnce();
    MuteButton::RestoreListenerVolume();
    PlayFabManager::instance->LoginAsGuest(true);
    LogIntoSocialPlatform();
    Invoke(kSplashSeconds, [this] { OpenFirstScene(); });
}

void LoadApp::CountLaunch() {
    const int earlier = Stats::GetNumSessions();
    Stats::SetNumSessions(SaturatingAdd(earlier, 1));
    JoinLeagueOnce();
    // The count from before this launch decides, so the setup runs on the launch that finds 0.
    if (earlier == 0) SetUpNewInstall();
    ReportLaunchMilestone(Stats::GetNumSessions());
    // Read after SetUpNewInstall, whose split tests store this setting; read sooner, a first
    // launch would not see the value they write.
    socialPlatformEnabled_ = PlayerPrefsHelper::GetInt(prefs::kSocialPlatformEnabled) == 1;
}

void LoadApp::SetUpNewInstall() {
    hintMsg->SetActive(false);
    SessionVars::instance->goToTutorial = true;
    // Clears the men's starter; SetUpWomenOnce does the same for the women's.
    Players::SetActiveStarterNum(false, Players::kNoStarter);
    Currency::SetStartingAmounts();
    SetupSplitTests(BUILD_NUMBER);
    FlurryAnalytics::LogEvent("FIRST_APP_LAUNCH");
    AdMediation::TrackEventInTj("FIRST_APP_LAUNCH", 0);
}

void LoadApp::OpenFirstScene() {
    ResumeUnfinishedTutorial(*SessionVars::instance);
    if (SessionVars::instance->goToTutorial) {
        Scene::Load("FirstLaunchIntro");
    } else if (!TeamName::HasTeamName()) {
        Scene::Load("NameTeam");
    } else {
        // With 0 or 1 wins the menu opens on the Tour tab; from 2 wins on, the current tab is
        // kept.
        if (Stats::GetNumWins() <= kMostWinsToOpenOnTour) Navigation().currentTabNum = tabEnum::Tour;
        Scene::Load("MainUI");
    }
    AdsManager::instance->ShowAppOpenAds();
}

void LoadApp::LogIntoSocialPlatform() const {
    // Holds false until CountLaunch has run, so a call before then does nothing.
    if (!socialPlatformEnabled_) return;
    if (PlayerPrefsHelper::GetInt(prefs::kLastSocialLoginFailed) == 1) {
        Log::Debug(
            "LoadApp: The last time we tried to login it failed, so don't keep trying to log them in each startup "
            "because the popup may get annoying.");
    } else if (PlayerPrefsHelper::GetInt(prefs::kUserLoggedOutOfSocial) == 1) {
        Log::Debug("LoadApp: User had purposefully logged out, so don't try and log them back in.");
    } else {
        Log::Debug("LoadApp: Try to log user into SocialPlatform");
        SocialPlatform::Instance().LogIn();
    }
}

}  // namespace dunkora
