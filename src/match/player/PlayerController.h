#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Animator;
class ComputerAI;
class GameController;
class HoopVisualAnchor;
class RigidBody;
class Shooter;
class SprintBar;
class Tutorial;

/// Moves one player about the court. A person and the computer steer it through the same three inputs: a direction,
/// and the press and the release of the jump control. Times are seconds of game time.
class PlayerController final : public Component {
public:
    /// A jump shot leaves the ground after this much wind-up; letting go sooner is a pump fake.
    static constexpr float kJumpShotWindupLength = 0.4f;
    static constexpr float kFirstDribbleWindupLength = 0.35f;
    /// A shooter cannot take back the ball for this long.
    static constexpr float kBufferAfterShootingBall = 0.25f;

    // Wired by the scene.
    /// The right-hand player, who attacks to the left.
    bool isPlayer2 = false;
    bool isComputer = false;
    Ref<GameController> gameController;
    Ref<PlayerController> opponent;
    /// Absent or disabled for a person.
    Ref<ComputerAI> computerAI;
    Ref<RigidBody> rig2D;
    Ref<SprintBar> sprintBar;
    Ref<Shooter> shooter;
    Ref<Object> dunker;
    Ref<HoopVisualAnchor> hoopVisualAnchor;
    /// Stands at the feet and holds all that grows with the player's size.
    Ref<Object> stature;
    /// Holds the hands' zones, which turn with the player.
    Ref<Object> reach;
    Ref<Animator> anim;
    /// The figure's rig, which answers "SetFlip".
    Ref<Object> global_CTRL;
    Ref<Object> animatedBall;
    Ref<Object> animatedHead;

    // What the rest of the match reads.
    bool grounded = false;
    bool isUnderHoop = false;
    bool hasBall = false;
    /// False once the dribble has been picked up.
    bool hasDribble = true;
    bool isDribbling = false;
    /// A fresh catch, before the player has moved.
    bool hasTripleThreat = false;
    bool isPerformingStepBack = false;
    bool isPerformingFirstDribble = false;
    bool jumpShotWindingup = false;
    bool dunkWindingup = false;
    bool isJumpShooting = false;
    bool lastAirWasFromShot = false;
    /// Crouching for a block jump.
    bool springing = false;
    float jumpShotWindupTimer = 0;
    /// Counts on the ground only.
    float timeWithBall = 0;
    float timeWithoutBall = 10;
    float timeOnGround = 0;
    float timeNotGrounded = 0;
    float secondsStuckDribblingIntoDefender = 0;

    // The match's set-up.
    void NewGame();
    /// Readies the player for a new play; a new size shows from here on.
    void Reset();
    void OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet);
    Routine CelebrateWin();
    void SetSize(float size) { size_ = size; }
    void SetJumpForce(float force) { jumpForce_ = force; }
    void SetEnergyRegenerationSpeed(float speed) { energyRegenerationSpeed_ = speed; }
    void SetDefendedMultiplier(float multiplier) { defendedMultiplier_ = multiplier; }
    float GetDefendedMultiplier() const { return defendedMultiplier_; }

    // The inputs. Whoever steers updates first (`UpdateOrder` below 0) and clears the two edges every frame.
    /// -1 left, 0, or +1 right.
    void SetMove(float m);
    void SetJumpButtonDown(bool down) { jumpButtonDown_ = down; }
    void SetJumpButtonUp(bool up) { jumpButtonUp_ = up; }
    bool GetJumpButtonUp() const { return jumpButtonUp_; }

    // Possession.
    void GetBall();
    void BallStolen();
    Routine ShotBall(bool dunkTriggered);
    void EndShotWindup();

    float X() const;
    Vec2 Velocity() const;
    /// +1 or -1: where the attacked hoop lies.
    float AttackDirection() const;
    float DistanceToHoop() const;
    float SpeedTowardHoop() const;
    bool IsGrounded() const { return grounded; }
    bool IsFacingRight() const { return facingRight_; }
    /// Of a defender: the attacker is level or past.
    bool IsBeet() const;
    bool IsCloselyDefended() const;
    float GetDistanceForLayup() const;
    bool IsDunk(float distance) const;
    float GetTimeSinceStartOfPlay() const { return timeSinceStartOfPlay_; }
    float GetTimeSinceLastShot() const { return timeSinceLastShot_; }
    /// A loose ball may well be the player's own shot.
    bool HadBallLately() const { return timeWithoutBall <= 2; }
    /// In the tutorial or the scrimmage.
    bool IsInLesson() const;
    /// The computer opponent, if it is steering this player.
    ComputerAI* ActiveAI() const;
    /// The tutorial, if this player is its pupil.
    Tutorial* ActiveTutorial() const;

private:
    /// A timer's value for "long ago".
    static constexpr float kLongAgo = 10;
    static constexpr float kStartingDrive = 0.1f;
    /// After a catch, before a move counts as dribbling.
    static constexpr float kTimeToGatherBall = 0.2f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    bool IsTowardHoop(float direction) const { return direction * AttackDirection() > 0; }
    bool IsFacing(float direction) const { return facingRight_ == (direction > 0); }

    // PlayerController.cpp
    void AdvanceTimers(float dt);
    void FeedAnimator();
    void SetScale();
    void TakeDrawnBall();
    void LoseBall();
    void SetSprintBarGeneration();
    void SpendEnergyDribbling();
    void BeatDefender();
    void MeetDefenderAgain();
    void NoteFirstTiredness();
    bool BallShouldFlicker() const;
    void WarnOfSteal();
    float OpponentAhead() const;
    bool IsDefending() const;

    // PlayerControllerMovement.cpp
    void ProbeGround();
    void TrackAirTime(float dt);
    void WalkTowardMidCourt();
    void Drive(float dt);
    float Accelerate();
    bool ControlsOwnSpeed() const;
    bool IsDrivingIntoDefender(float drive) const;
    float PaceAgainstDefender() const;
    float Run(float drive);
    void KeepInsideCourt(float drive);
    void SetVelocityX(float x);
    void FaceCorrectDirection(bool isBeet);
    void Face(float direction);
    bool MayTurn() const;
    void Flip();

    // PlayerControllerDribbling.cpp
    void OfferDribbleMoves();
    bool IsDribbling() const;
    void UpdateStance();
    void SetTripleThreat(bool inTripleThreat);
    void CheckForPerformStepBack();
    void AdvanceStepBack(float dt);
    bool SteppedBackLately() const;
    void CheckForWindUpFirstDribble();
    bool StandsStill() const;
    void AdvanceFirstDribbleWindup(float dt);
    void PerformFirstDribble();
    void AdvanceFirstDribble(float dt);
    void CancelWindupFirstDribble();

    // PlayerControllerJumps.cpp
    void AdvanceShotWindup(float dt);
    void StartShotWindup();
    void StartLayup(float distance);
    void JumpShot();
    bool IsPerfectDunk() const;
    float ShotJumpForce() const;
    void SlideOntoRim(float dt);
    bool AdvanceCrouch(float dt);
    void CheckForBlockJump();
    void StartCrouch();
    Routine JumpBlock();
    void Jump(float force);
    void SetAirborne();

    float size_ = 1.2f;
    float jumpForce_ = 50;
    float jumpShotForce_ = 586;
    float energyRegenerationSpeed_ = 0.1f;
    float defendedMultiplier_ = 0.01f;
    /// A newcomer recovers faster while the opponent is tired.
    bool sneakyFastEnergyWhenOpponentTired_ = false;
    bool hasBeenTired_ = false;

    float move_ = 0;
    /// The input of the previous physics step.
    float moveLast_ = 0;
    bool jumpButtonDown_ = false;
    bool jumpButtonUp_ = false;

    /// The speed that a held input has built up.
    float currentAcceleration_ = kStartingDrive;
    bool facingRight_ = true;
    bool hasBeetDefender_ = false;
    bool ballJustStolen_ = false;

    float stepBackTimer_ = kLongAgo;
    bool isWindingUpFirstDribble_ = false;
    float firstDribbleWindupTimer_ = 0;
    float firstDribbleTimer_ = 0;
    int numFirstDribbleWindupsThisPossession_ = 0;

    bool startingLayup_ = false;
    float dunkStartDistance_ = 0;
    bool moveToHangOnRim_ = false;
    float springTimer_ = 0;
    bool springWhenPlayerLands_ = false;
    bool celebrationSpring_ = false;

    float timeSinceStartOfPlay_ = 0;
    float timeSinceLastSpring_ = 0;
    float timeSinceLastShot_ = 0;
    float timeSinceLastFlip_ = kLongAgo;
};

}  // namespace dunkora
