/*
 * Turns the session's choices into a running match. Awake fixes the mode flags; Start then settles
 * tournament and arena and branches into a normal game, practice or the tutorial, which can later
 * go on to a scrimmage. The branches share BeginFirstHalf for target, timeouts and cameras, and
 * StartFirstPlay for the first tip-off, while the tutorial does without both until its scrimmage.
 * Replay recording is also prepared here, depending on the score and the measured frame rate.
 */
#include "match/flow/GameController.h"

#include "career/model/Tournaments.h"
#include "core/audio/GameNoise.h"
#include "core/audio/GameSounds.h"
#include "core/audio/Music.h"
#include "core/hud/Fps.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "core/model/TwUtils.h"
#include "core/tutorial/Tutorial.h"
#include "match/breaks/PauseButton.h"
#include "match/breaks/TimeoutScreen.h"
#include "match/commentary/VoiceOvers.h"
#include "match/controls/GameControls.h"
#include "match/flow/GameRoster.h"
#include "match/hud/GameScore.h"
#include "match/hud/ScoreboardTimeouts.h"
#include "match/model/MatchRules.h"
#include "match/opponent/GameComputer.h"
#include "match/player/PlayerController.h"
#include "online/model/PlayFabManager.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/services/GifRecorder.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "presentation/arena/ArenaSkinController.h"
#include "presentation/look/BallVisual.h"
#include "presentation/model/ArenaChooser.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/model/CustomItems.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

constexpr int kTargetScore = 11;
constexpr int kDeveloperTargetScore = 6;
constexpr int kScrimmageTargetScore = 7;
/// Out of reach: a live event ends at the opponent's first basket.
constexpr int kLiveEventTargetScore = 600;

constexpr int kTwoPlayerArena = 69;
constexpr float kSidelineX = 9.08f;

constexpr float kScoreboardDelay = 0.5f;
constexpr float kRoundAnnouncementDelay = 2;

constexpr int kRandomTournaments = 5;
constexpr int kRandomStarters = 8;
constexpr int kPressesToUnlockDebugText = 10;

/// Below this the device can afford neither a replay nor the ball's trail.
constexpr float kLowestFrameRate = 10;
constexpr int kLongestBasket = 3;
constexpr int kLongReplayHeading = 24;
constexpr float kSmallReplayHeadingSize = 70;

// Only a stored 1 counts as on; any other number is off.
bool IsSwitchedOn(const std::string& key) {
    return PlayerPrefsHelper::GetInt(key) == 1;
}

int RegularTargetScore() {
    return IsSwitchedOn(prefs::kDevMode) ? kDeveloperTargetScore : kTargetScore;
}

// Empty entries are skipped, so a scene may leave slots in these lists unfilled.
void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects)
        if (object) object->SetActive(active);
}

void DestroyAll(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects)
        if (object) object->Destroy();
}

}  // namespace

GameController::GameController() = default;
// Defined here because the header only forward-declares Tournament, and the unique_ptr member
// needs the complete type to destroy it.
GameController::~GameController() = default;

// Valid only after Awake, which creates the tournament.
const Tournament& GameController::GetTournament() const {
    return *tournament_;
}

void GameController::Awake() {
    const SessionVars& session = *SessionVars::instance;
    gamePlayTimeScale_ = MatchSpeed(PlayerPrefsHelper::GetInt("GAMEPLAY_TIMESCALE_INCREASED"));
    tournament_ = std::make_unique<Tournament>(Tournaments::InScene().GetCurrentTournament());
    twoPlayerMode = session.twoPlayerMode;
    // The flags are tested in order of precedence: two-player beats practice, practice beats the
    // tutorial, and the tutorial beats a live event. At most one of the four ends up true,
    // whatever the session asks for.
    inPractice_ = !twoPlayerMode && session.goToPractice;
    inTutorial = !twoPlayerMode && !inPractice_ && session.goToTutorial;
    isLiveEvent_ = !twoPlayerMode && !inPractice_ && !inTutorial && tournament_->type == tournamentTypeEnum::LiveEvent;
}

void GameController::OnDestroy() {
    // Only a match that ended hands its recording on to the results; one that was left or restarted drops it.
    if (!decided_) DestroyAll(replayObjects);
}

void GameController::Start() {
    // Has to come before the arena is read from the tournament below, or the match would be played
    // in the arena of the one it replaced.
    if (IsSwitchedOn("RAN_TOURNAMENT")) PickRandomTournament();
    gameComputer->SetTournament(*tournament_);
    ArrangeSceneForMode();

    if (inPractice_) {
        arenaNum_ = kPracticeArena;
        NewPracticeGame();
    } else if (inTutorial) {
        arenaNum_ = ArenaChooser::GetTutorialArena();
        NewTutorialGame();
    } else {
        arenaNum_ = twoPlayerMode ? kTwoPlayerArena : tournament_->arena;
        NewGame();
    }
    ballVisual->SetVisual(CharacterSprites::Get(), *CustomItems::instance);
    // Reads arenaNum_ after the mode's set-up has run, so a change made during set-up still
    // counts.
    ArenaSkinController::Instance->UpdateArenaSkin(arenaNum_);
}

void GameController::Update() {
    if (playingGame) gameSeconds_ += Time::Delta();
    ExpireHint();
    WatchSetUp();
}

// Assigns into the existing object instead of making a new one, so references handed out by
// GetTournament stay valid and show the new tournament.
void GameController::PickRandomTournament() {
    *tournament_ = Tournaments::InScene().GetTournament(Random::Int(0, kRandomTournaments));
    gameRoster->SetStarterPlayerNum(Random::Int(0, kRandomStarters));
    gameComputer->SetTournament(*tournament_);
}

void GameController::ArrangeSceneForMode() {
    SetAllActive(twoPlayerMode ? singlePlayerOnlyObjects : twoPlayerOnlyObjects, false);
    if (twoPlayerMode) DestroyAll(replayObjects);

    // An icon whose slot lies beyond the session's list is switched off: with two entries and
    // three icons, the third is hidden.
    const auto& powerups = SessionVars::instance->usingPowerups;
    for (std::size_t slot = 0; slot < powerupIcons.size(); ++slot)
        powerupIcons[slot]->SetActive(slot < powerups.size() && powerups[slot]);
}

void GameController::NewGame() {
    StopPlay();
    decided_ = false;
    timeoutScreen->NewGame();
    StartRoutine(gameNoise->PlayBackgroundCrowd());
    voiceOvers->Play_HereIsTheTipoff01();
    // Spent on each call, so starting a live event over costs another entry.
    if (isLiveEvent_) PlayerPrefsHelper::AddInt(prefs::kEntriesRemaining, -1, kLocalOnly);
    // The target is 600 in a live event, otherwise 11, or 6 in developer mode. Two players get no
    // timeouts.
    BeginFirstHalf(isLiveEvent_ ? kLiveEventTargetScore : RegularTargetScore(), twoPlayerMode ? 0 : kTimeoutsPerHalf);
    if (twoPlayerMode) SetUpTwoPlayers();
    StartFirstPlay();
    if (IsSwitchedOn("SCOREBOARD_OFF")) scoreBoard->SetActive(false);
    opening_ = StartRoutine(OpenScoreboard(!twoPlayerMode));
}

void GameController::NewPracticeGame() {
    StartRoutine(gameNoise->PlayBackgroundCrowd());
    voiceOvers->Mute();
    HideOpponent();
    BeginFirstHalf(RegularTargetScore(), kTimeoutsPerHalf);
    StartFirstPlay();
    opening_ = StartRoutine(OpenScoreboard(false));
}

// Skips BeginFirstHalf and StartFirstPlay, so no target score, half or timeouts are set, and
// playingGame is switched on by hand. What is hidden or muted here has to be undone by
// NewScrimmageGame if the scrimmage needs it.
void GameController::NewTutorialGame() {
    Time::SetScale(gamePlayTimeScale_);
    voiceOvers->Mute();
    tutorialGUI->object().SetActive(true);
    SetAllActive(singlePlayerOnlyObjects, false);
    HideOpponent();
    UseCameras(false);
    pauseButton->quitButton->SetActive(false);
    startMsg->SetActive(false);
    StoreAndSend(prefs::kStartedTutorial, 1);

    SetPlayerStats();
    playerController->Reset();
    ShowBallTrail(false);
    playingGame = true;
    // A session that asks for the scrimmage still passes through the tutorial's set-up first,
    // because NewScrimmageGame refuses to run unless inTutorial is set.
    if (SessionVars::instance->goToScrimmage) EndTutorial();
}

void GameController::NewScrimmageGame() {
    // Since the flag is cleared right after this test, a second call does nothing and cannot
    // restart the scrimmage.
    if (!inTutorial) return;
    inTutorial = false;
    inScrimmage = true;
    arenaNum_ = ArenaChooser::GetScrimmageArena();
    ArenaSkinController::Instance->UpdateArenaSkin(arenaNum_);

    GameSounds::instance->Play_select();
    voiceOvers->UnMute();
    if (auto* music = Music::Find()) music->FadeOutMusic();
    StartRoutine(gameNoise->PlayBackgroundCrowd());
    voiceOvers->Play_HereIsTheTipoff01();

    tutorialGUI->object().SetActive(false);
    gameControls->object().SetActive(true);
    enemyPlayerController->object().SetActive(true);
    // Drops the time played in the tutorial, so the clock covers the scrimmage alone.
    gameSeconds_ = 0;
    BeginFirstHalf(kScrimmageTargetScore, 0);
    // Reset at once, as the scrimmage does not run OpenScoreboard, which does this for the other
    // games.
    score->Reset();
    StartFirstPlay();

    StoreAndSend(prefs::kStartedScrim, 1);
    if (const auto& account = PlayFabManager::instance)
        account->SetUserDataForKey(prefs::kBuildNumberAtFirstLaunch,
                                   PlayerPrefsHelper::GetInt(prefs::kBuildNumberAtFirstLaunch));
}

void GameController::BeginFirstHalf(int target, int timeouts) {
    playToScore_ = target;
    SetHalf(1);
    SetTimeouts(timeouts);
    UseCameras(twoPlayerMode);
    enemyPlayerController->isComputer = !twoPlayerMode;
}

// The statistics and both controllers are cleared before NewPlay, so that the first tip-off starts
// from fresh state.
void GameController::StartFirstPlay() {
    Stats::NewGame();
    playerController->NewGame();
    enemyPlayerController->NewGame();
    NewPlay(false);
}

// The score is reset half a second in and the round is announced two seconds later, 2.5 seconds
// after the start. Practice and two-player games pass false and get the reset alone.
Routine GameController::OpenScoreboard(bool announceRound) {
    co_await Seconds(kScoreboardDelay);
    score->Reset();
    co_await Seconds(kRoundAnnouncementDelay);
    if (announceRound) voiceOvers->PlayCurrentRound(tournament_->currentRound);
}

// Either the single camera is active or the two player cameras are, never a mix.
void GameController::UseCameras(bool splitScreen) {
    cameraSinglePlayer->SetActive(!splitScreen);
    cameraPlayer1->SetActive(splitScreen);
    cameraPlayer2->SetActive(splitScreen);
    cameraSinglePlayer->SendMessage("AdjustGameControls");
}

void GameController::HideOpponent() {
    Object& opponent = enemyPlayerController->object();
    // Moved to the sideline at its own height before it is switched off, so its position is off to
    // the side even while it is hidden.
    opponent.SetPosition({kSidelineX, opponent.Position().y});
    opponent.SetActive(false);
}

void GameController::SetHalf(int half) {
    currentHalf_ = half;
    // A live event shows an X, though currentHalf_ still holds the real number.
    currentHalfLabel->SetText(isLiveEvent_ ? "X" : std::to_string(half));
}

// Timeouts should change through here, which keeps the count and the scoreboard in step.
void GameController::SetTimeouts(int timeouts) {
    timeouts_ = timeouts;
    score1Timeouts->SetNumTimeouts(timeouts);
}

void GameController::StoreAndSend(const std::string& key, int value) {
    // Stored on the device first, so the value is kept even when there is no account to send it
    // to.
    PlayerPrefsHelper::SetInt(key, value, kLocalOnly);
    if (const auto& account = PlayFabManager::instance) account->SetUserDataForKey(key, value);
}

/// Recording starts over at every play that could win the game, so that a replay begins at the last tip-off.
void GameController::TurnOnRecordingObjects() {
    // With a target of 11, a score of 7 can reach only 10 and returns here, while 8 can reach 11
    // with a three and goes on to record.
    if (twoPlayerMode || score->player1Score + kLongestBasket < playToScore_) return;
    // The negated comparison also catches an average that is not a number, which would fail a
    // plain "less than" test and slip through.
    if (!(fps->GetFpsTotAverage() >= kLowestFrameRate) || IsSwitchedOn(prefs::kDisableReplays)) {
        // The objects are destroyed, not hidden, so one slow reading ends replays for the rest of
        // the match.
        DestroyAll(replayObjects);
        return;
    }
    SetAllActive(replayObjects, true);
    if (gifRecorder) {
        gifRecorder->FlushMemory();
        gifRecorder->Record();
    }
    if (replayTopText && tournamentName) WriteReplayHeading();
    justStartedRecording_ = true;
}

void GameController::WriteReplayHeading() {
    tournamentName->object().SetActive(!inPractice_ && !inScrimmage);
    if (inPractice_) {
        replayTopText->SetText(TeamName::GetTeamName());
    } else if (inScrimmage) {
        replayTopText->SetText("GAME WINNER");
    } else {
        const std::string heading = TeamName::GetTeamName() + ": GAME WINNER";
        replayTopText->SetText(heading);
        // The fixed part of the heading takes 13 characters, so a team name of 11 gives 24 and
        // keeps its size, while one of 12 gives 25 and is shrunk unless the screen is wide.
        if (CountCharacters(heading) > kLongReplayHeading && !TwUtils::IsWideScreenDevice())
            replayTopText->size = kSmallReplayHeadingSize;
        tournamentName->SetTerm(Term{tournament_->GetCurrentRoundName()});
    }
}

void GameController::MarkReplayEvent(int framesSinceEvent) {
    if (gifRecorder) gifRecorder->framesSinceGoodLookingEvent = framesSinceEvent;
}

void GameController::CheckPerformance() {
    const float frameRate = fps->GetFpsTotAverage();
    // An average of 1 or less leaves the trail alone, so a reading near zero does not count as a
    // slow device here, unlike in TurnOnRecordingObjects.
    if (frameRate > 1 && frameRate < kLowestFrameRate) ShowBallTrail(false);
}

void GameController::OnModifyTouramentNameLocalization(std::string& translation) const {
    // An empty translation stays empty, so the tournament's name never appears without a round
    // behind it.
    if (!translation.empty()) translation = tournament_->name + " " + translation;
}

void GameController::DebugButtonPressed() {
    // The count is never reset, so presses add up however far apart they are, and those after the
    // tenth merely switch the text on again.
    if (++debugPresses_ >= kPressesToUnlockDebugText) debugText->object().SetActive(true);
}

}  // namespace dunkora
