#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace dunkora {

class Ball;
class BallVisual;
class Fps;
class GameComputer;
class GameControls;
class GameHintMsg;
class GameNoise;
class GameRoster;
class GameScore;
class GifRecorder;
class IkBall;
class PauseButton;
class PlayerController;
class PlayerVisual;
class ReleaseLabel;
class ScoreboardTimeouts;
class Shadow;
class Tail;
class Text;
class TimeoutButton;
class TimeoutScreen;
class Tournament;
class Tutorial;
class VoiceOvers;
class WinnerMsg;
struct PlayerTuning;
struct Toss;

/// Owns a match from the first tip-off to the results: it sets up the session's mode, runs one play after another,
/// values baskets, calls the breaks and ends the game. Player 1 is the user, on the left and attacking toward +x.
///
/// The rest of the match reads its public state and reports to it. It is spread over files by topic: set-up (this
/// class's own file), players, plays, scoring, breaks and hints.
class GameController final : public Component {
public:
    struct ReleaseLabels {
        Ref<ReleaseLabel> early, late;
    };

    // The court.
    Ref<PlayerController> playerController, enemyPlayerController;
    Ref<PlayerVisual> playerVisual, enemyPlayerVisual;
    Ref<GameRoster> gameRoster;
    Ref<GameComputer> gameComputer;
    Template ballTemplate;
    /// The ball that is seen: in a hand, or following the loose one.
    Ref<IkBall> ikBall;
    Ref<BallVisual> ballVisual;
    Ref<Tail> ballTail;
    Ref<Shadow> ballShadow;
    Ref<Object> cameraSinglePlayer, cameraPlayer1, cameraPlayer2;
    Ref<VoiceOvers> voiceOvers;
    Ref<GameNoise> gameNoise;
    Ref<Fps> fps;

    // The interface.
    Ref<GameScore> score;
    Ref<Object> scoreBoard;
    Ref<ScoreboardTimeouts> score1Timeouts;
    Ref<Text> currentHalfLabel;
    Ref<Object> startMsg, youWonMsg;
    std::array<Ref<WinnerMsg>, 2> twoPlayerWinnerMsgs;
    /// For player 1 and player 2.
    std::array<ReleaseLabels, 2> releaseLabels;
    Ref<GameHintMsg> hintMessage, hintMessageTopOfScreen;
    std::vector<Ref<Object>> hintArrows;
    Ref<GameControls> gameControls;
    Ref<PauseButton> pauseButton;
    Ref<TimeoutButton> timeoutButton;
    Ref<TimeoutScreen> timeoutScreen;
    Ref<Object> pauseDialog, halfTime;
    Ref<Tutorial> tutorialGUI;
    std::vector<Ref<Object>> powerupIcons;
    std::vector<Ref<Object>> singlePlayerOnlyObjects, twoPlayerOnlyObjects;
    Ref<Text> debugText;

    // The instant replay: the record camera and its caption, all optional.
    std::vector<Ref<Object>> replayObjects;
    Ref<GifRecorder> gifRecorder;
    Ref<Text> replayTopText, tournamentName;

    // The state of the match. The mode flags hold from `Awake` on.
    /// The loose ball; empty while somebody holds it.
    Ref<Ball> ball;
    /// From the throw to the basket.
    bool playingGame = false;
    bool gameIsOver = false;
    /// A timeout or the half-time break is on screen.
    bool showingMsg = false;
    bool twoPlayerMode = false;
    bool inTutorial = false;
    bool inScrimmage = false;
    /// Kept by the user's shooter.
    int numConsecutiveEarlyReleases = 0;

    GameController();
    ~GameController() override;

    /// Starts a tournament, live-event or two-player game; in the middle of a match, starts it over.
    void NewGame();
    /// Turns the finished tutorial into a short first match.
    void NewScrimmageGame();
    /// Sets up a tip-off and throws it. It takes the place of a set-up that is still under way.
    void NewPlay(bool comingFromTimeout);
    /// Throws the tutorial's next ball, or ends the tutorial after the last.
    void NewTutorialPlay();

    /// Adopts the loose ball that a shot or a dunk has just made.
    void ShotBall(Ball& shot, bool p1ShotBall, bool is3PT, bool isLayup, bool dunkTriggered);
    void PlayerGotBall();
    /// Returns the points, or 0 when no play is live. `isEnemyBasket` is the user's own basket.
    int BallInBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked);
    void ShowReleaseMsg(bool isP2, bool lateRelease);

    void TakeTimeout();
    /// Ends a timeout or the half-time break.
    void ExitTimeout();
    void ForfeitGame();
    /// Does nothing once the match is decided.
    void EndGame(bool forfeit);

    /// Opens the top or the low hint box and returns it, for the caller to pick the hint.
    GameHintMsg& ShowHint(bool topOfScreen);
    void CloseHint();
    void ShowHintArrow(int num);
    void HideHintArrows();
    void UserSwipedUp();

    /// Whether the score ends the match.
    bool IsEndOfGame() const;
    /// True from the last basket, or the forfeit, on.
    bool IsDecided() const { return decided_; }
    bool ComputerCloseToWinning() const;
    bool IsLiveEvent() const { return isLiveEvent_; }
    bool IsPractice() const { return inPractice_; }
    bool IsSettingUpPlay() const { return settingUpNewPlay_; }
    bool IsShooting3PT() const { return lastShot_.is3PT; }
    bool IsDunkTriggered() const { return lastShot_.dunkTriggered; }
    int GetCurrentHalf() const { return currentHalf_; }
    int GetTimeouts() const { return timeouts_; }
    int GetPlayToScore() const { return playToScore_; }
    float GetGamePlayTimeScale() const { return gamePlayTimeScale_; }
    const Tournament& GetTournament() const;
    /// 0 is the left-hand player.
    PlayerController& Controller(int player) const { return player == 0 ? *playerController : *enemyPlayerController; }

    void AddGameSeconds(float seconds) { gameSeconds_ += seconds; }
    /// Marks the moment on which a saved replay opens: 1 for a dunk, 0 for a layup or a block, -1 for another shot.
    void MarkReplayEvent(int framesSinceEvent);
    /// The tenth press reveals the developers' figures.
    void DebugButtonPressed();
    /// Puts the tournament's name before a translated round name.
    void OnModifyTouramentNameLocalization(std::string& translation) const;

private:
    struct Shot {
        bool byPlayer1 = false;
        bool is3PT = false;
        bool isLayup = false;
        bool dunkTriggered = false;
    };

    static constexpr int kTimeoutsPerHalf = 3;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Set-up.
    void PickRandomTournament();
    void ArrangeSceneForMode();
    void NewPracticeGame();
    void NewTutorialGame();
    void BeginFirstHalf(int target, int timeouts);
    void StartFirstPlay();
    Routine OpenScoreboard(bool announceRound);
    void UseCameras(bool splitScreen);
    void HideOpponent();
    void SetHalf(int half);
    void SetTimeouts(int timeouts);
    static void StoreAndSend(const std::string& key, int value);
    void TurnOnRecordingObjects();
    void WriteReplayHeading();
    void CheckPerformance();

    // Players.
    void SetPlayerStats();
    void SetEnemyControllerStats();
    PlayerTuning UserTuning() const;
    float ComputerStat(int statNum) const;
    void SetUpTwoPlayers();
    void SetPlayerSprites();
    void DressOpponent();
    bool OpponentIsOnCourt() const;
    void SetDebugText();

    // Plays.
    void PreparePlay();
    Toss PickToss(bool firstPlay, bool comingFromTimeout) const;
    Routine TipOff(Toss toss, bool firstPlay, bool comingFromTimeout);
    void CommentOnScore(const Toss& toss);
    void Throw(const Toss& toss);
    void PlaceTipOffBall();
    void AdoptBall(Ball& loose);
    Ball& MakeBall(Vec2 position);
    void ShowBallTrail(bool shown);
    void WatchSetUp();
    void StopPlay();
    void EndTutorial();
    bool IsFirstPlayOfSecondHalf() const;
    bool HasHalfTimeBreak() const;

    // Scoring.
    int CallBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked);
    Routine TutorialBasket();
    Routine BallInBasketComplete(bool isEnemyBasket, int points);
    void PostLiveEventScore() const;
    void ChargeHydration(bool isEnemyBasket, int points);
    bool IsHalfReached() const;
    void BeginSecondHalf();
    void Celebrate();
    Routine ShowGameOver(bool forfeit);
    void SaveResult(bool forfeit, bool won) const;
    void ShowWinner(bool won);

    // Breaks.
    Routine EnterHalfTime();
    void BeginBreak(int timeoutsLeft);

    // Hints.
    void ShowTipOffHint(const Toss& toss);
    void ShowShotHints();
    void ExpireHint();

    std::unique_ptr<Tournament> tournament_;
    bool isLiveEvent_ = false;
    bool inPractice_ = false;
    int arenaNum_ = 0;
    float gamePlayTimeScale_ = 1;
    int playToScore_ = 0;
    int currentHalf_ = 1;
    int timeouts_ = 0;
    int numPlaysInSecondHalf_ = 0;
    int numTutorialBalls_ = 0;
    /// Game time during which a play was live.
    float gameSeconds_ = 0;
    Shot lastShot_;
    bool p2ScoredLastPoint_ = false;
    bool decided_ = false;

    RoutineHandle opening_, tipOff_, afterBasket_;
    bool settingUpNewPlay_ = false;
    float settingUpNewPlayTime_ = 0;
    bool justStartedRecording_ = false;

    bool isShowingHint_ = false;
    float secShowingHint_ = 0;
    int debugPresses_ = 0;
};

}  // namespace dunkora
