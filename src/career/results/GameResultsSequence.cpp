/*
 * Walks the user from the end of the match to the next scene through coroutines and button
 * handlers. step_ says which button may act: ShowResultsBox, ShowBonusReward and GoToNextScene set
 * it on starting, and a click handler whose step has passed returns at once. ClaimOnClick picks
 * the bonus or the exit, and the exit may show an interstitial before the level-up screen or the
 * next scene. ContinueButton stands apart from step_ and answers the ad.
 */
#include <tuple>

#include "ads/bonus/BonusReward.h"
#include "ads/manager/AdsManager.h"
#include "career/model/Tournaments.h"
#include "career/results/ChampAward_C.h"
#include "career/results/GameResults.h"
#include "career/results/ResultsBox.h"
#include "core/audio/GameSounds.h"
#include "core/model/Currency.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "online/model/AchievementsManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

constexpr float kBoxDelaySeconds = 0.5f;
constexpr float kFanfareDelaySeconds = 1;
constexpr float kFanfareSeconds = 2.25f;
constexpr float kLeaveDelaySeconds = 0.15f;
constexpr float kLevelUpDelaySeconds = 0.25f;
constexpr float kBonusDelaySeconds = 0.75f;
constexpr float kInterstitialDelaySeconds = 0.95f;
/// After the request to show it: an ad still up by then may never report its end, so the way on is offered.
constexpr float kInterstitialPatienceSeconds = 1.5f;

void PlayClaimSound() {
    GameSounds::instance->Play_one_dribble();
    GameSounds::instance->Play_dunk();
}

const char* NextScene() {
    // Zindles come first, whether or not the team has a name yet.
    if (Currency::GetNumZindles() > 0) return "Zindle";
    return TeamName::HasTeamName() ? "MainUI" : "NameTeam";
}

}  // namespace

void GameResults::FixedUpdate() {
    if (Input::KeyPressed(Key::Escape)) ContinueButton();
}

void GameResults::ContinueFromReplayOnClick() {
    if (step_ != Step::Replay) return;
    GameSounds::instance->Play_one_dribble();
    StartRoutine(ShowResultsBox());
}

Routine GameResults::ShowResultsBox() {
    // Set before the waits, so that a second tap on the replay's button cannot start this routine
    // again.
    step_ = Step::Results;
    if (replayBox) replayBox->SetActive(false);
    DestroyReplayCameras();
    if (outcome_.IsChampionship()) {
        champAward->object().SetActive(true);
        champAward->ShowAward(outcome_.Won());
        // With the fanfare the box opens after 1 + 2.25 = 3.25 seconds, otherwise after 0.5.
        co_await Seconds(kFanfareDelaySeconds);
        GameSounds::instance->Play_trumpet_chime_2();
        co_await Seconds(kFanfareSeconds);
        champAward->object().SetActive(false);
    } else {
        co_await Seconds(kBoxDelaySeconds);
    }
    msgBox->Open();
    if (outcome_.kind == MatchOutcome::Kind::Tournament)
        AchievementsManager::CompletedGame(outcome_.Won(), outcome_.roundThatWeJustPlayed);
}

void GameResults::DestroyReplayCameras() {
    for (const char* name : {"ReplayCamera", "RecordCamera"})
        if (Object* camera = Scene::Find(name)) camera->Destroy();
}

void GameResults::ClaimOnClick() {
    if (step_ != Step::Results) return;
    Time::SetScale(1);
    PlayClaimSound();
    msgBox->object().SetActive(false);
    const bool bonusDue = afterClaim_.giveBagBonusReward || afterClaim_.giveCashBonusReward;
    // Both routines move step_ on from Results, so a second tap here does nothing.
    StartRoutine(bonusDue ? ShowBonusReward() : GoToNextScene());
}

Routine GameResults::ShowBonusReward() {
    step_ = Step::Bonus;
    co_await Seconds(kBonusDelaySeconds);
    bonusReward->object().SetActive(true);
    // When both bonuses are due, the bag is given and the cash is not.
    if (afterClaim_.giveBagBonusReward)
        bonusReward->GiveBagReward();
    else
        bonusReward->GiveCashReward();
    co_await Seconds(kBonusDelaySeconds);
    // The routine ends here, and the way on is ClaimBonusOnClick.
    GameSounds::instance->Play_trumpet_chime_2();
}

void GameResults::ClaimBonusOnClick() {
    if (step_ != Step::Bonus) return;
    bonusReward->object().SetActive(false);
    PlayClaimSound();
    StartRoutine(GoToNextScene());
}

Routine GameResults::GoToNextScene() {
    step_ = Step::Leaving;
    SessionVars::instance->goToTutorial = false;
    co_await Seconds(kLeaveDelaySeconds);
    if (afterClaim_.showIntAd && AdsManager::instance && AdsManager::instance->isInterstalAdsReady()) {
        FlurryAnalytics::LogEvent("SHOW_INT_AD_RESULTS", {{"num_wins", Stats::GetNumWins()},
                                                          {"num_losses", Stats::GetNumLosses()},
                                                          {"current_tour", Tournaments::GetCurrentTournamentNum()},
                                                          {"num_wins_milestone", Stats::GetNumWinsMilestone()}});
        // Escape may have set this already through ContinueButton, and a leftover true would skip
        // the way out offered below.
        intCompleted_ = false;
        co_await Seconds(kInterstitialDelaySeconds);
        // The result is not needed: intCompleted_ alone decides after the wait whether the
        // continue button appears.
        std::ignore = AdsManager::instance->ShowInterstitialAds();
        co_await Seconds(kInterstitialPatienceSeconds);
        if (!intCompleted_) {
            continueButton->SetActive(true);
            Time::SetScale(0);
            // Scaled time: this passes only once the continue button has set the clock going again.
            co_await Seconds(kInterstitialPatienceSeconds);
            intCompleted_ = true;
        }
    }
    // Experience from the doubled rewards may have set this too. After a level-up the next scene
    // is not loaded here; the level-up screen comes up instead.
    if (leveledUp_) {
        co_await Seconds(kLevelUpDelaySeconds);
        levelUpScreen->SetActive(true);
    } else {
        Scene::Load(NextScene());
    }
}

void GameResults::ContinueButton() {
    // Reached by a message and by Escape in any step, so it sets flag and clock without looking at
    // step_. Restarting the clock is what lets GoToNextScene get past its last wait.
    intCompleted_ = true;
    continueButton->SetActive(false);
    Time::SetScale(1);
    GameSounds::instance->Play_one_dribble();
}

}  // namespace dunkora
