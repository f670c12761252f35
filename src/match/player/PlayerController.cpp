/*
 * Runs a player's frame and physics steps, possession, stamina and the questions that other
 * classes ask. Input arrives as a direction and two jump edges. Update advances wind-ups, crouches
 * and timers; FixedUpdate probes the ground, offers dribble moves, drives the body and then sets
 * the stamina rate and the steal warning. GetBall and BallStolen change hasBall, on which the
 * stamina, timer and animation code depends. FixedUpdate stores the input in moveLast_ as its last
 * act, so whatever compares it with move_ has to run earlier in the step.
 */
#include "match/player/PlayerController.h"

#include <array>

#include "core/audio/GameSounds.h"
#include "core/audio/GameVibrations.h"
#include "core/hints/GameHintMsg.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/SessionVars.h"
#include "core/model/Stats.h"
#include "core/tutorial/Tutorial.h"
#include "match/commentary/VoiceOvers.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRoster.h"
#include "match/opponent/ComputerAI.h"
#include "match/player/Shooter.h"
#include "match/player/SprintBar.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "presentation/look/BallVisual.h"
#include "presentation/look/FigureOrder.h"
#include "presentation/look/IkBall.h"
#include "presentation/look/Tail.h"

namespace dunkora {
namespace {

constexpr const char* kHasBeenTiredKey = "HAS_BEEN_TIRED";
constexpr int kNewcomerWins = 2;
// A factor on energyRegenerationSpeed_, not a rate of its own: a speed of 0.1 becomes 0.225.
constexpr float kNewcomerRecovery = 2.25f;

/// This far into a shot's wind-up the player is committed, and the move input is no longer taken.
constexpr float kWindupLocksMove = 0.2f;
/// Heads shrink as bodies grow: the head's scale is this less the size.
constexpr float kHeadPlusBodyScale = 2.09f;

/// What the stamina bar is given while the player works.
constexpr float kDrainDribbling = -1;
constexpr float kDrainTryingToDribbleAgain = -1.15f;
constexpr float kDrainJumping = -1;
constexpr float kDrainCrouching = -1.5f;
constexpr float kDrainHoldingAsPerson = -0.2f;
constexpr float kDrainHoldingAsComputer = -0.4f;
constexpr float kRestBeginsAfterLanding = 0.25f;

/// Seconds with the ball after which a tired holder's ball blinks. The user is warned half a second ahead.
constexpr float kStealWarning = 2.25f;
constexpr float kEarlyStealWarning = 1.75f;
/// The first second of a possession passes without remark.
constexpr float kSettledWithBall = 1;

/// The computer jumps higher for its shots as the user wins more.
float ComputerJumpShotForce(int userWins) {
    struct Step {
        int upToWins;
        float force;
    };
    constexpr std::array<Step, 4> kSteps{{{3, 500}, {9, 520}, {50, 586}, {200, 595}}};
    constexpr float kBeyond = 605;
    // The first row that fits wins, so the rows must stay in ascending order. 3 wins give 500, 4
    // give 520, 200 give 595 and 201 give 605.
    for (const Step& step : kSteps)
        if (userWins <= step.upToWins) return step.force;
    return kBeyond;
}

}  // namespace

void PlayerController::Start() {
    hasBeenTired_ = PlayerPrefsHelper::GetInt(kHasBeenTiredKey) == 1;
    const int wins = Stats::GetNumWins();
    // Holds for a person playing the computer with 0, 1 or 2 wins.
    sneakyFastEnergyWhenOpponentTired_ = !isComputer && !SessionVars::instance->twoPlayerMode && wins <= kNewcomerWins;
    if (isComputer) jumpShotForce_ = ComputerJumpShotForce(wins);
    dunker->SetActive(false);
    anim->SetFloat("Distance", DistanceToHoop());
}

void PlayerController::Update() {
    const float dt = Time::Delta();
    // Stands before the early return, so a player on the way to the rim still gets there when play
    // stops.
    if (moveToHangOnRim_) SlideOntoRim(dt);

    // Between plays the shot wind-up and the timers stand still, but a crouch can run on and a
    // grounded player regains energy. Once the game is over the full path below runs again.
    if (!gameController->playingGame && !gameController->gameIsOver) {
        AdvanceCrouch(dt);
        if (grounded) sprintBar->generate = energyRegenerationSpeed_;
        return;
    }

    AdvanceShotWindup(dt);
    if (!AdvanceCrouch(dt)) CheckForBlockJump();
    if (isWindingUpFirstDribble_) AdvanceFirstDribbleWindup(dt);
    AdvanceTimers(dt);
}

void PlayerController::FixedUpdate() {
    const float dt = Time::Delta();
    ProbeGround();
    // A changed input starts again at 0.1, so speed built up in one direction is not carried into
    // the other.
    if (moveLast_ != move_) currentAcceleration_ = kStartingDrive;
    // Needs the old moveLast_ to tell a fresh push from a held one.
    OfferDribbleMoves();
    TrackAirTime(dt);
    AdvanceStepBack(dt);
    // Comes before the return for stopped play, so the animator still learns of ground, ball and
    // distance between plays.
    FeedAnimator();

    // A celebrating winner goes on to Drive although play has stopped; for anyone else the step
    // ends here.
    if (celebrationSpring_) {
        WalkTowardMidCourt();
    } else if (!gameController->playingGame) {
        anim->SetFloat("Speed", 0);
        return;
    }

    Drive(dt);
    UpdateStance();
    FaceCorrectDirection(IsBeet());
    SetSprintBarGeneration();
    NoteFirstTiredness();
    WarnOfSteal();
    moveLast_ = move_;
}

void PlayerController::AdvanceTimers(float dt) {
    AdvanceFirstDribble(dt);
    if (!hasBall) {
        timeWithBall = 0;
        timeWithoutBall += dt;
    } else if (grounded) {
        // With the ball in the air neither possession timer moves: a player who jumps at 1.5
        // seconds lands at 1.5.
        timeWithBall += dt;
    }
    timeOnGround = grounded ? timeOnGround + dt : 0;
    timeSinceStartOfPlay_ += dt;
    timeSinceLastFlip_ += dt;
    timeSinceLastSpring_ += dt;
    timeSinceLastShot_ += dt;
}

void PlayerController::FeedAnimator() {
    anim->SetBool("Ground", grounded);
    anim->SetBool("HasBall", hasBall);
    anim->SetBool("WindingUp", jumpShotWindingup);
    anim->SetBool("WindingUpFirstDribble", isWindingUpFirstDribble_);
    anim->SetBool("IsDefending", IsDefending());
    anim->SetFloat("vSpeed", Velocity().y);
    anim->SetFloat("Distance", DistanceToHoop());
}

// The match's set-up

void PlayerController::NewGame() {
    sprintBar->Reset();
}

void PlayerController::Reset() {
    currentAcceleration_ = kStartingDrive;
    hasBall = springing = springWhenPlayerLands_ = moveToHangOnRim_ = false;
    jumpButtonDown_ = jumpButtonUp_ = false;
    EndShotWindup();
    springTimer_ = timeSinceStartOfPlay_ = firstDribbleWindupTimer_ = 0;
    // Large values keep the last play's cooldowns out of the new one. At 10 the catch buffer of
    // 0.25 seconds has passed, HadBallLately is false, and no step-back or first dribble counts as
    // recent.
    timeWithoutBall = timeSinceLastFlip_ = timeSinceLastSpring_ = timeSinceLastShot_ = kLongAgo;
    stepBackTimer_ = firstDribbleTimer_ = kLongAgo;
    anim->SetBool("HasBall", false);
    anim->SetBool("Springing", false);
    dunker->SetActive(false);

    // A restart can find the player in mid-stride or on the rim.
    Tween::Cancel(object());
    rig2D->SetType(BodyType::Dynamic);
    rig2D->SetVelocity({});
    // The start lies away from the attacked hoop: the second player attacks to the left and so
    // starts on the right.
    object().SetPosition(court::AtEnd(court::kPlayerStart, -AttackDirection()));
    if (!IsFacing(AttackDirection())) Flip();
    SetScale();
}

void PlayerController::SetScale() {
    stature->SetLocalScale(size_);
    // A size of 1.2 gives the head a scale of 0.89.
    animatedHead->SetLocalScale(kHeadPlusBodyScale - size_);
}

void PlayerController::OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet) {
    currentAcceleration_ = 0;
    if (ComputerAI* ai = ActiveAI())
        ai->StartRoutine(ai->OnTipOff(ballToP1, ballToP2, extraHighBall, hardForUserToGet));
}

Routine PlayerController::CelebrateWin() {
    sprintBar->object().SetActive(false);
    gameController->gameRoster->hydrationWarning->object().SetActive(false);
    timeSinceLastSpring_ = 0;
    // FixedUpdate begins the walk to mid-court on this flag, half a second before the crouch.
    celebrationSpring_ = true;
    anim->SetBool("GameOver", true);
    co_await Seconds(0.5);
    StartCrouch();
}

void PlayerController::SetMove(float m) {
    // Once locked, move_ keeps its last value. Zeroing moveLast_ makes a held direction look new
    // to the next physics step, which puts the drive back to 0.1, so no speed builds up during the
    // rest of the wind-up.
    if (jumpShotWindupTimer < kWindupLocksMove)
        move_ = m;
    else
        moveLast_ = 0;
}

// Possession

void PlayerController::GetBall() {
    hasBall = hasDribble = true;
    isDribbling = dunkWindingup = ballJustStolen_ = false;
    // Drops a press made before the catch, which would otherwise act on the new ball.
    jumpButtonDown_ = jumpButtonUp_ = false;
    timeWithoutBall = currentAcceleration_ = 0;
    numFirstDribbleWindupsThisPossession_ = 0;
    SetTripleThreat(true);
    anim->SetBool("ShootingBall", false);
    anim->SetBool("HasBall", true);
    dunker->SetActive(false);
    // A catch on the ground stops the player; one in the air keeps its momentum.
    if (grounded) SetVelocityX(0);

    gameController->PlayerGotBall();
    TakeDrawnBall();
    GameSounds::instance->Play_slap_deeper();
    FaceCorrectDirection(false);

    if (ComputerAI* ai = ActiveAI()) ai->GotBall();
    if (!isComputer && !gameController->twoPlayerMode) GameVibrations::instance->PlayGotBall();
    if (!isComputer && IsInLesson()) FlurryAnalytics::LogEvent("GOTBALL_PLAYER");
    if (Tutorial* tutorial = ActiveTutorial()) tutorial->GotBall();
}

// Both players share one drawn ball, so each new holder has to claim its target and its sorting
// layers.
void PlayerController::TakeDrawnBall() {
    const std::string_view layer = isPlayer2 ? figure_order::kPlayer2 : figure_order::kPlayer;
    gameController->ikBall->FollowTarget(*animatedBall);
    gameController->ballVisual->SetSortingLayerName(layer);
    gameController->ballTail->SetSortingLayerName(layer);
}

void PlayerController::BallStolen() {
    GameSounds::instance->Play_air_pump();
    anim->SetTrigger("BallStolen");
    ballJustStolen_ = true;
    if (jumpShotWindingup) {
        // The gathered jump is not wasted: it becomes a leap after the ball.
        EndShotWindup();
        springing = true;
    }
    LoseBall();
}

void PlayerController::LoseBall() {
    anim->SetBool("HasBall", false);
    hasBall = isJumpShooting = false;
    // AdvanceTimers would clear this only at the next frame; a physics step in between would still
    // see the old possession's time.
    timeWithBall = 0;
    dunker->SetActive(false);
}

// Stamina

void PlayerController::SetSprintBarGeneration() {
    // The first case that fits sets the rate, so their order is their priority. When none fits,
    // the last rate stays in force: a defender who lands from a block jump and stands still goes
    // on draining at -1 until 0.25 seconds have passed.
    float& generate = sprintBar->generate;
    if (hasBall && move_ != 0 && !jumpShotWindingup) {
        SpendEnergyDribbling();
    } else if (sneakyFastEnergyWhenOpponentTired_ && opponent->sprintBar->isTired && grounded) {
        // Ranks above the wind-up and crouch cases, so while the opponent is tired a grounded
        // newcomer recovers even when crouching.
        generate = energyRegenerationSpeed_ * kNewcomerRecovery;
    } else if (jumpShotWindingup) {
        generate = kDrainJumping;
    } else if (springing) {
        generate = kDrainCrouching;
    } else if (!grounded && !lastAirWasFromShot) {
        generate = kDrainJumping;
    } else if (move_ != 0) {
        // Running without the ball neither costs nor restores energy.
        generate = 0;
    } else if (hasBall) {
        generate = isComputer ? kDrainHoldingAsComputer : kDrainHoldingAsPerson;
    } else if (timeOnGround > kRestBeginsAfterLanding) {
        generate = energyRegenerationSpeed_;
    }
}

/// Only a defender in front makes dribbling tiring; past him, or on the first step, the rate stays as it was.
void PlayerController::SpendEnergyDribbling() {
    if (!hasDribble) {
        // With a wind-up of 0.35 seconds, the first 0.175 drain at -1.15 and the rest costs
        // nothing.
        const bool straining = isWindingUpFirstDribble_ && firstDribbleWindupTimer_ < kFirstDribbleWindupLength / 2;
        sprintBar->generate = straining ? kDrainTryingToDribbleAgain : 0;
    } else if (opponent->IsBeet()) {
        if (!hasBeetDefender_) BeatDefender();
    } else if (!isWindingUpFirstDribble_ && !isPerformingFirstDribble) {
        sprintBar->generate = kDrainDribbling;
        if (hasBeetDefender_) MeetDefenderAgain();
    }
}

void PlayerController::BeatDefender() {
    // Stays set until the defender is back in front, so one pass sets off one trigger although
    // this is checked every physics step.
    hasBeetDefender_ = true;
    anim->SetTrigger("BeetDefender");
    // Stands after the flag and the trigger, so an early pass or a move away from the hoop still
    // changes the animation and skips just the sounds.
    if (timeWithBall <= kSettledWithBall || !IsTowardHoop(move_)) return;
    GameSounds::instance->Play_whoose_low();
    if (!isPerformingFirstDribble && gameController->voiceOvers) gameController->voiceOvers->PlayCrossesOver();
}

void PlayerController::MeetDefenderAgain() {
    hasBeetDefender_ = false;
    anim->SetTrigger("DefenderBackInFront");
    if (timeWithBall > kSettledWithBall) GameSounds::instance->Play_whoose_low();
}

void PlayerController::NoteFirstTiredness() {
    // The flag is loaded in Start and saved below, so this happens once, not once per match.
    if (isPlayer2 || hasBeenTired_ || !sprintBar->isTired) return;
    hasBeenTired_ = true;
    PlayerPrefsHelper::SetInt(kHasBeenTiredKey, 1, kLocalOnly);
    if (!grounded) return;
    gameController->ShowHint(false).Fatigued();
}

bool PlayerController::BallShouldFlicker() const {
    // The computer does not steal in the scrimmage, so there is nothing to warn a person of.
    if (gameController->inScrimmage && !isComputer) return false;
    const float warning = isComputer || gameController->twoPlayerMode ? kStealWarning : kEarlyStealWarning;
    // Mirrors CanSteal from the holder's side. Against the computer a tired person's ball blinks
    // at 2 seconds, while the steal itself needs more than 2.25.
    return opponent->sprintBar->isFull && sprintBar->isTired && !jumpShotWindingup && grounded &&
           timeWithBall > warning;
}

// Both controllers drive the same ball visual. Without the ball timeWithBall is 0, so that player
// neither starts nor stops the holder's blinking. In the first second of a possession nothing is
// stopped either, which leaves the short flicker of a steal or an interception its time.
void PlayerController::WarnOfSteal() {
    BallVisual& ball = *gameController->ballVisual;
    if (BallShouldFlicker())
        ball.FlickerRed();
    else if (timeWithBall > kSettledWithBall)
        ball.StopFlicker();
}

// Questions

float PlayerController::X() const {
    return object().Position().x;
}

Vec2 PlayerController::Velocity() const {
    return rig2D->Velocity();
}

float PlayerController::AttackDirection() const {
    return court::AttackDirection(isPlayer2);
}

float PlayerController::DistanceToHoop() const {
    return shooter->GetDistanceToHoop(shooter->object().Position());
}

float PlayerController::SpeedTowardHoop() const {
    return Velocity().x * AttackDirection();
}

float PlayerController::OpponentAhead() const {
    // Positive while the opponent stands between this player and the attacked hoop, whichever way
    // that is.
    return (opponent->X() - X()) * AttackDirection();
}

bool PlayerController::IsBeet() const {
    // A defender at 3 who attacks to the left, with the attacker at 5, gets (5 - 3) * -1 = -2 and
    // is beaten.
    return OpponentAhead() <= 0;
}

bool PlayerController::IsDefending() const {
    return opponent->hasBall && !IsBeet();
}

bool PlayerController::IsInLesson() const {
    return gameController->inTutorial || gameController->inScrimmage;
}

ComputerAI* PlayerController::ActiveAI() const {
    // Null for a person or while the AI is not live, so callers test the result before use.
    return computerAI && computerAI->IsLive() ? computerAI.Get() : nullptr;
}

Tutorial* PlayerController::ActiveTutorial() const {
    // Null outside the tutorial and for the second player.
    return gameController->inTutorial && !isPlayer2 ? gameController->tutorialGUI.Get() : nullptr;
}

}  // namespace dunkora
