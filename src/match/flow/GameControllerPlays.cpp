/*
 * Takes a play from its set-up to the throw. NewPlay prepares both sides, hangs a motionless ball
 * at the tip-off point, picks the toss and starts the TipOff routine, which waits, lets the
 * commentator speak and calls Throw. Until then `settingUpNewPlay_` stays true, and WatchSetUp
 * starts over if that lasts too long. Balls pass through AdoptBall, which destroys the former one,
 * so the match follows a single ball. The tutorial skips the toss and works through a fixed list
 * of throws.
 */
#include "ads/model/AdMediation.h"
#include "career/model/Tournament.h"
#include "core/audio/GameNoise.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/tutorial/Tutorial.h"
#include "match/breaks/TimeoutButton.h"
#include "match/commentary/VoiceOvers.h"
#include "match/controls/GameControls.h"
#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/hud/GameScore.h"
#include "match/model/MatchRules.h"
#include "match/opponent/GameComputer.h"
#include "match/player/PlayerController.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "presentation/effects/Shadow.h"
#include "presentation/look/BallVisual.h"
#include "presentation/look/IkBall.h"
#include "presentation/look/Tail.h"

namespace dunkora {
namespace {

// Seconds before the throw.
constexpr float kFirstPlayWait = 1.5f;
constexpr float kWaitBeforeSecondHalfLine = 1;
constexpr float kWaitAfterSecondHalfLine = 0.5f;
constexpr float kRegularWait = 0.25f;
constexpr float kGameWinnerWait = 1.75f;
// The longest wait in TipOff is 0.25 + 1.75 = 2 seconds, so an ordinary set-up stays well below
// this. Longer waits there need a larger value here.
constexpr float kLongestSetUp = 6;

/// Degrees a second, for each unit of the toss's speed across the court.
constexpr float kSpinPerSpeed = 500;
constexpr float kHeldSpin = 150;
constexpr int kPracticeReversalPercent = 50;
/// A close game is worth a remark only once a side has more than this.
constexpr int kLateGameScore = 7;

struct TutorialThrow {
    Vec2 velocity;
    float spin;
};

constexpr TutorialThrow kLob{{-3, 24}, 100};
constexpr TutorialThrow kPass{{-6, 12.5f}, 150};
constexpr TutorialThrow kMoonBall{{-6.5f, 30}, 1850};
// The length of this list is the length of the tutorial: the call after the last throw ends it.
constexpr std::array kTutorialThrows{kLob, kPass, kMoonBall, kPass, kLob, kMoonBall};
constexpr Vec2 kTutorialThrowOrigin{9, -1.5f};
constexpr float kTutorialTrailDelay = 0.15f;

}  // namespace

void GameController::NewPlay(bool comingFromTimeout) {
    // At 0-0 the score alone cannot tell the opening from a timeout taken before the first basket,
    // hence the flag.
    const bool firstPlay = score->player1Score == 0 && score->player2Score == 0 && !comingFromTimeout;
    // A routine left waiting from an earlier set-up would throw this play's ball too early.
    tipOff_.Stop();
    PreparePlay();
    PlaceTipOffBall();
    settingUpNewPlay_ = true;
    const Toss toss = PickToss(firstPlay, comingFromTimeout);

    playerController->Reset();
    if (OpponentIsOnCourt()) enemyPlayerController->Reset();
    TurnOnRecordingObjects();
    CheckPerformance();
    ShowTipOffHint(toss);
    tipOff_ = StartRoutine(TipOff(toss, firstPlay, comingFromTimeout));
}

void GameController::PreparePlay() {
    if (PlayerPrefsHelper::GetInt("RAN_TOURNAMENT_EACH_NEWPLAY") == 1) PickRandomTournament();
    if (!twoPlayerMode)
        gameComputer->SetComputerAttributes(score->player1Score, isLiveEvent_ ? 0 : score->player2Score, playToScore_,
                                            inScrimmage, currentHalf_);
    SetDebugText();
    timeoutButton->SetHasBall(false);
    SetPlayerSprites();
    SetPlayerStats();
    // Must be counted before PickToss and TipOff run: both recognise the first play of the second
    // half by a count of 1.
    if (currentHalf_ == 2) ++numPlaysInSecondHalf_;
}

Toss GameController::PickToss(bool firstPlay, bool comingFromTimeout) const {
    // A jump ball opens the match, except in a scrimmage, and the second half, but only in matches
    // with a half-time break.
    const bool jumpBall = (IsFirstPlayOfSecondHalf() && HasHalfTimeBreak()) || (firstPlay && !inScrimmage);
    // The side that conceded gets the ball, and after a timeout it is player 1 whoever scored
    // last.
    const TossTarget possession = comingFromTimeout || p2ScoredLastPoint_ ? TossTarget::Player1 : TossTarget::Player2;
    Toss toss = ChooseToss(jumpBall ? TossTarget::Nobody : possession, tournament_->num);
    // Mirrors the flight only; `ballToP1` and `ballToP2` stay as ChooseToss set them.
    if (inPractice_ && Random::Chance(kPracticeReversalPercent)) toss.velocity.x = -toss.velocity.x;
    return toss;
}

bool GameController::IsFirstPlayOfSecondHalf() const {
    return currentHalf_ == 2 && numPlaysInSecondHalf_ == 1;
}

// Decides together on the buzzer, the commentator's line, the jump ball and the break itself, so
// that these agree.
bool GameController::HasHalfTimeBreak() const {
    return !twoPlayerMode && !inScrimmage && !isLiveEvent_;
}

// The toss is taken by value because the routine outlives NewPlay, whose local toss is gone after
// the first wait.
Routine GameController::TipOff(Toss toss, bool firstPlay, bool comingFromTimeout) {
    if (firstPlay) {
        co_await Seconds(kFirstPlayWait);
    } else if (IsFirstPlayOfSecondHalf()) {
        co_await Seconds(kWaitBeforeSecondHalfLine);
        if (HasHalfTimeBreak()) voiceOvers->PlayStartOfSecHalf(tournament_->currentRound);
        co_await Seconds(kWaitAfterSecondHalfLine);
    } else {
        CommentOnScore(toss);
        co_await Seconds(kRegularWait);
        // After a timeout the flag stays set, so the extra wait falls to a later regular play.
        if (justStartedRecording_ && !comingFromTimeout) {
            justStartedRecording_ = false;
            co_await Seconds(kGameWinnerWait);
        }
    }
    Throw(toss);
}

// Makes one remark at most, the most pressing first. With 11 to play to, 9-9 is game point for
// both; at 8-5 with the ball going to player 1, a three wins, since 8 + 3 = 11; 5-5 is merely
// tied; and 8-6 with the ball going to player 2 is a one-possession game, as 8 is above 7.
void GameController::CommentOnScore(const Toss& toss) {
    const int user = score->player1Score;
    const int rival = score->player2Score;
    const auto winsWith = [this](int points, int basket) { return points + basket >= playToScore_; };

    if (winsWith(user, 2) && winsWith(rival, 2))
        StartRoutine(voiceOvers->PlayGamePoint());
    else if ((toss.ballToP1 && winsWith(user, 2)) || (toss.ballToP2 && winsWith(rival, 2)))
        voiceOvers->Play_CanWinWithABucketHere01();
    else if (toss.ballToP1 && winsWith(user, 3))
        voiceOvers->Play_AThreeHereWinsTheGame01();
    else if (user == rival && user >= 2)
        StartRoutine(voiceOvers->PlayTied());
    else if (std::abs(user - rival) <= 3 && std::max(user, rival) > kLateGameScore)
        StartRoutine(voiceOvers->PlayOnePosGame());
}

void GameController::Throw(const Toss& toss) {
    // A player may have taken the ball while it hung there; then the play simply goes on from that catch.
    const bool caught = playerController->hasBall || (OpponentIsOnCourt() && enemyPlayerController->hasBall);
    if (!caught && !ball) PlaceTipOffBall();
    // Only the hanging tip-off ball is launched. A ball without that mark keeps the motion it
    // already has.
    if (!caught && ball->isTipoff) {
        // A static body does not move, so the type has to change before the velocity can carry the
        // ball.
        ball->rb->SetType(BodyType::Dynamic);
        ball->rb->SetVelocity(toss.velocity);
        // A toss with 0.4 across spins at 0.4 * 500 = 200 degrees a second, and one straight up
        // loses its held spin altogether.
        ball->rb->SetSpin(toss.velocity.x * kSpinPerSpeed);
    }

    ShowBallTrail(true);
    playingGame = true;
    settingUpNewPlay_ = false;
    Time::SetScale(gamePlayTimeScale_);
    StartRoutine(gameNoise->PlayBgSqueaks());
    AdMediation::HideTopBanner();
    AdMediation::HideCenterBanner();
    playerController->OnTipOff(toss.ballToP1, toss.ballToP2, toss.extraHighBall, toss.hardForUserToGet);
    if (OpponentIsOnCourt())
        enemyPlayerController->OnTipOff(toss.ballToP1, toss.ballToP2, toss.extraHighBall, toss.hardForUserToGet);
}

void GameController::PlaceTipOffBall() {
    Ball& fresh = MakeBall(court::kTipOff);
    fresh.isTipoff = true;
    fresh.rb->SetType(BodyType::Static);
    fresh.rb->SetSpin(kHeldSpin);
}

// The scene owns the ball; the reference holds until the next ball is adopted.
Ball& GameController::MakeBall(Vec2 position) {
    Ball& fresh = *Scene::Instantiate(ballTemplate, position).Get<Ball>();
    AdoptBall(fresh);
    return fresh;
}

// `loose` must be a different ball from the current one, which is destroyed here. The mark is set
// before that, so that whoever still holds the old ball can tell.
void GameController::AdoptBall(Ball& loose) {
    if (ball) {
        ball->aboutToBeDestroyed = true;
        ball->object().Destroy();
    }
    ball = loose;
    // Undoes the offset that PlayerGotBall gives the shadow of a held ball.
    ballShadow->startingYOffset = 0;
    ikBall->FixToTarget(loose.object());
    ballVisual->SetSortingLayerName("Player");
}

void GameController::ShowBallTrail(bool shown) {
    ballTail->object().SetActive(shown);
}

void GameController::WatchSetUp() {
    settingUpNewPlayTime_ = settingUpNewPlay_ ? settingUpNewPlayTime_ + Time::Delta() : 0;
    if (settingUpNewPlayTime_ <= kLongestSetUp) return;
    // Cleared before the restart, so that the new set-up gets the full time again. The restart
    // does not count as coming from a timeout, so possession follows the last basket.
    settingUpNewPlayTime_ = 0;
    NewPlay(false);
}

/// Drops the play under way, with whatever was about to follow from it.
void GameController::StopPlay() {
    opening_.Stop();
    tipOff_.Stop();
    // Without this, a basket just made would still lead to the next play or the second half after
    // its pauses.
    afterBasket_.Stop();
    settingUpNewPlay_ = false;
    playingGame = false;
}

void GameController::NewTutorialPlay() {
    // The count rises first, so the first call throws index 0, the sixth index 5, and the seventh
    // finds 7 > 6 and ends the tutorial.
    if (++numTutorialBalls_ > std::ssize(kTutorialThrows)) {
        playingGame = false;
        EndTutorial();
        return;
    }
    playingGame = true;
    const TutorialThrow& next = kTutorialThrows[numTutorialBalls_ - 1];
    RigidBody& body = *MakeBall(kTutorialThrowOrigin).rb;
    body.SetVelocity(next.velocity);
    body.SetSpin(next.spin);
    Invoke(kTutorialTrailDelay, [this] { ShowBallTrail(true); });
}

void GameController::EndTutorial() {
    gameControls->object().SetActive(false);
    tutorialGUI->TutorialCompleted();
}

}  // namespace dunkora
