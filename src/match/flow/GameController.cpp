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
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "platform/ui/Text.h"
#include "presentation/arena/ArenaSkinController.h"
#include "presentation/effects/Tail.h"
#include "presentation/look/BallVisual.h"
#include "presentation/model/ArenaChooser.h"
#include "roster/model/TeamName.h"

namespace dunkora {
namespace {

constexpr int kTargetScore = 11;
constexpr int kDeveloperTargetScore = 6;
constexpr int kScrimmageTargetScore = 7;
/// Out of reach: a live event ends at the opponent's first basket.
constexpr int kLiveEventTargetScore = 600;

constexpr int kPracticeArena = 27;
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

bool IsSwitchedOn(std::string_view key) {
    return Use<Preferences>().GetInt(key) == 1;
}

int RegularTargetScore() {
    return IsSwitchedOn("DEVMODE") ? kDeveloperTargetScore : kTargetScore;
}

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
GameController::~GameController() = default;

const Tournament& GameController::GetTournament() const {
    return *tournament_;
}

void GameController::Awake() {
    const SessionVars& session = *SessionVars::instance;
    gamePlayTimeScale_ = MatchSpeed(Use<Preferences>().GetInt("GAMEPLAY_TIMESCALE_INCREASED"));
    tournament_ = std::make_unique<Tournament>(Tournaments::GetTournament(Tournaments::GetCurrentTournamentNum()));
    twoPlayerMode = session.twoPlayerMode;
    inPractice_ = !twoPlayerMode && session.goToPractice;
    inTutorial = !twoPlayerMode && !inPractice_ && session.goToTutorial;
    isLiveEvent_ = !twoPlayerMode && !inPractice_ && !inTutorial && tournament_->type == tournamentTypeEnum::LiveEvent;
}

void GameController::Start() {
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
    ballVisual->SetVisual();
    arenaSkin->UpdateArenaSkin(arenaNum_);
}

void GameController::Update() {
    if (playingGame) gameSeconds_ += Time::Delta();
    ExpireHint();
    WatchSetUp();
}

void GameController::PickRandomTournament() {
    *tournament_ = Tournaments::GetTournament(Random::Int(0, kRandomTournaments));
    gameRoster->SetStarterPlayerNum(Random::Int(0, kRandomStarters));
    gameComputer->SetTournament(*tournament_);
}

void GameController::ArrangeSceneForMode() {
    SetAllActive(twoPlayerMode ? singlePlayerOnlyObjects : twoPlayerOnlyObjects, false);
    if (twoPlayerMode) DestroyAll(replayObjects);

    const auto& powerups = SessionVars::instance->usingPowerups;
    for (std::size_t slot = 0; slot < powerupIcons.size(); ++slot)
        powerupIcons[slot]->SetActive(slot < powerups.size() && powerups[slot]);
}

void GameController::NewGame() {
    StopPlay();
    decided_ = false;
    timeoutScreen->NewGame();
    gameNoise->PlayBgCrowd();
    voiceOvers->Play_HereIsTheTipoff01();
    if (isLiveEvent_) {
        const int entries = Use<Preferences>().GetInt("ENTRIES_REMAINING");
        PlayerPrefsHelper::SetInt("ENTRIES_REMAINING", std::max(entries, 1) - 1, false);
    }
    BeginFirstHalf(isLiveEvent_ ? kLiveEventTargetScore : RegularTargetScore(), twoPlayerMode ? 0 : kTimeoutsPerHalf);
    if (twoPlayerMode) SetUpTwoPlayers();
    StartFirstPlay();
    if (IsSwitchedOn("SCOREBOARD_OFF")) scoreBoard->SetActive(false);
    opening_ = StartRoutine(OpenScoreboard(!twoPlayerMode));
}

void GameController::NewPracticeGame() {
    gameNoise->PlayBgCrowd();
    voiceOvers->Mute();
    HideOpponent();
    BeginFirstHalf(RegularTargetScore(), kTimeoutsPerHalf);
    StartFirstPlay();
    opening_ = StartRoutine(OpenScoreboard(false));
}

void GameController::NewTutorialGame() {
    Time::SetScale(gamePlayTimeScale_);
    voiceOvers->Mute();
    tutorialGUI->object().SetActive(true);
    SetAllActive(singlePlayerOnlyObjects, false);
    HideOpponent();
    UseCameras(false);
    pauseButton->quitButton->SetActive(false);
    startMsg->SetActive(false);
    StoreAndSend("STARTED_TUTORIAL", 1);

    SetPlayerStats();
    playerController->Reset();
    ballTail->SetEnabled(false);
    playingGame = true;
    if (SessionVars::instance->goToScrimmage) EndTutorial();
}

void GameController::NewScrimmageGame() {
    if (!inTutorial) return;
    inTutorial = false;
    inScrimmage = true;
    arenaNum_ = ArenaChooser::GetScrimmageArena();
    arenaSkin->UpdateArenaSkin(arenaNum_);

    GameSounds::instance->Play_select();
    voiceOvers->UnMute();
    if (auto* music = Scene::Find<Music>("Music")) music->FadeOut();
    gameNoise->PlayBgCrowd();
    voiceOvers->Play_HereIsTheTipoff01();

    tutorialGUI->object().SetActive(false);
    gameControls->object().SetActive(true);
    enemyPlayerController->object().SetActive(true);
    gameSeconds_ = 0;
    BeginFirstHalf(kScrimmageTargetScore, 0);
    score->Reset();
    StartFirstPlay();

    StoreAndSend("STARTED_SCRIM", 1);
    if (const auto& account = PlayFabManager::instance)
        account->SetUserDataForKey("BUILD_NUMBER_AT_FIRST_LAUNCH",
                                   Use<Preferences>().GetInt("BUILD_NUMBER_AT_FIRST_LAUNCH"));
}

void GameController::BeginFirstHalf(int target, int timeouts) {
    playToScore_ = target;
    SetHalf(1);
    SetTimeouts(timeouts);
    UseCameras(twoPlayerMode);
    enemyPlayerController->isComputer = !twoPlayerMode;
}

void GameController::StartFirstPlay() {
    Stats::NewGame();
    playerController->NewGame();
    enemyPlayerController->NewGame();
    NewPlay(false);
}

Routine GameController::OpenScoreboard(bool announceRound) {
    co_await Seconds(kScoreboardDelay);
    score->Reset();
    co_await Seconds(kRoundAnnouncementDelay);
    if (announceRound) voiceOvers->PlayCurrentRound(tournament_->currentRound);
}

void GameController::UseCameras(bool splitScreen) {
    cameraSinglePlayer->SetActive(!splitScreen);
    cameraPlayer1->SetActive(splitScreen);
    cameraPlayer2->SetActive(splitScreen);
    cameraSinglePlayer->SendMessage("AdjustGameControls");
}

void GameController::HideOpponent() {
    Object& opponent = enemyPlayerController->object();
    opponent.SetPosition({kSidelineX, opponent.Position().y});
    opponent.SetActive(false);
}

void GameController::SetHalf(int half) {
    currentHalf_ = half;
    currentHalfLabel->SetText(isLiveEvent_ ? "X" : std::to_string(half));
}

void GameController::SetTimeouts(int timeouts) {
    timeouts_ = timeouts;
    score1Timeouts->SetNumTimeouts(timeouts);
}

void GameController::StoreAndSend(std::string_view key, int value) {
    PlayerPrefsHelper::SetInt(key, value, false);
    if (const auto& account = PlayFabManager::instance) account->SetUserDataForKey(key, value);
}

/// Recording starts over at every play that could win the game, so that a replay begins at the last tip-off.
void GameController::TurnOnRecordingObjects() {
    if (twoPlayerMode || score->player1Score + kLongestBasket < playToScore_) return;
    if (!(fps->GetAverageFps() >= kLowestFrameRate) || IsSwitchedOn("DISABLE_REPLAYS")) {
        DestroyAll(replayObjects);
        return;
    }
    SetAllActive(replayObjects, true);
    if (replayTopText && tournamentName) WriteReplayHeading();
    justStartedRecording_ = true;
}

void GameController::WriteReplayHeading() {
    tournamentName->object().SetActive(!inPractice_ && !inScrimmage);
    if (inPractice_) {
        replayTopText->SetText(GetTeamName());
    } else if (inScrimmage) {
        replayTopText->SetText("GAME WINNER");
    } else {
        const std::string heading = GetTeamName() + ": GAME WINNER";
        replayTopText->SetText(heading);
        if (CountCharacters(heading) > kLongReplayHeading && !TwUtils::IsWideScreenDevice())
            replayTopText->size = kSmallReplayHeadingSize;
        tournamentName->SetTerm(Term{tournament_->GetCurrentRoundName()});
    }
}

void GameController::CheckPerformance() {
    const float frameRate = fps->GetAverageFps();
    if (frameRate > 1 && frameRate < kLowestFrameRate) ballTail->SetEnabled(false);
}

void GameController::DebugButtonPressed() {
    if (++debugPresses_ >= kPressesToUnlockDebugText) debugText->object().SetActive(true);
}

}  // namespace dunkora
