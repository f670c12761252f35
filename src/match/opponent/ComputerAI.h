#pragma once

#include <string>

#include "match/opponent/GameComputer.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Ball;
class PlayerController;
class PlayerState;
class SprintBar;
class Text;

/// The computer opponent. It decides in the physics step and plays through a person's inputs, never moving the player
/// or the ball itself. It is always the right-hand player, so on offence -1 is toward its hoop.
/// Disable it to hand the player to a person.
class ComputerAI final : public Component {
public:
    Ref<PlayerController> pc;
    Ref<GameComputer> gameComputer;
    Ref<PlayerState> opponentState;
    /// Optional: shows a developer its inputs and levels.
    Ref<Text> inputDebug;

    Routine OnTipOff(bool ballToP1, bool ballToP2, bool extraHighBall, bool hardForUserToGet);
    void GotBall();
    void OpponentPumpFaked(int numPumpFakes);
    void OpponentStartedFirstDribbleWindup();
    void OpponentCancelledFirstDribbleWindup(int numWindups);
    void OpponentStartedLayup();

private:
    enum class Defense { Standard, NoJumpShot, NoDrive, Steal };

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    int UpdateOrder() const override { return -10; }

    // ComputerAI.cpp
    void SetStats();
    void SetMovement(float dt);
    void RestartMovementTimer();
    void HoldJumpButton(float dt);
    void InputMovesIntoController();
    std::string DescribeInputs() const;
    PlayerController& User() const;
    const SprintBar& Stamina() const;
    bool MustNotWin() const;

    // ComputerAIOffense.cpp
    void ReviseShootDest(float dt);
    void SetShootDest();
    float ChooseShootDest(float distance);
    bool RollsWithinOffense(int sides) const;
    float DestForDrive(float distance) const;
    float DestForTripleThreat(float distance) const;
    bool IsReadyToShoot() const;
    float DestForShot() const;
    float DestForNextMove(float distance);
    float GetDestForStepBack() const;
    int MoveWithBall();
    bool IsInPositionToShoot(float distance) const;
    bool HasOpenLook(float distance) const;
    bool IsDoneWithMoves() const;
    int WalkToShootDest(float distance);
    void AdvanceJabStep(float dt);
    bool ShouldJabStep() const;
    bool DriveToTheRack() const;
    bool IsDrivingLaneOpen() const;
    bool DrivingLanePossiblyOpen() const;
    bool IsOpenForStartingShotWindup() const;
    bool IsReasonableShotDistance(float distance) const;

    // ComputerAIShots.cpp
    void Shoot();
    Routine ShootJumpShot();
    Routine ShootLayup(float distance);
    void ShootEmergencyShot();
    float GetShootDelay() const;
    float GetShotLength() const;
    void CompletedPumpFake();
    bool ShouldConvertPumpFakeToShot() const;
    bool IsOpenForShootingThePumpFake() const;
    bool MightBeOpenForShootingThePumpFake() const;

    // ComputerAIDefense.cpp
    void SetDefense(float dt);
    bool ShouldGoForSteal() const;
    void SetNewDefenseLocation();
    void SetAnticipateShotTime();
    void ContestUnderHoop();
    int GuardUser();
    float StandOff() const;
    int FetchBall();
    float GetFetchBallDelay() const;
    void SpringNow();
    Routine Spring();
    float GetSpringDelay();
    float LayupReaction() const;
    float JumpShotReaction() const;
    bool CanReactToDribble() const;
    void SagOff(float secondsToNextChoice);

    /// The director's values as of the last tip-off.
    Difficulty skill_{.offenseLevel = 0, .defenseLevel = 0, .maxSecondsStuckDribblingIntoDefender = 3};

    int xMovement_ = 0;
    float xMovementChangeUpdateTimer_ = 0;
    float timeToWaitBeforeCanMove_ = 0.55f;
    bool jumpButton_ = false;
    bool jumpButtonLast_ = false;
    float secondsToHoldJumpButton_ = 0;
    bool holdJumpButtonUntilPeak_ = false;

    /// The distance from the hoop that it wants to shoot from; 0 or less for none.
    float shootCurrentDestination_ = 0;
    float secondsTravelingToCurrentShootDest_ = 0;
    float maxSecondsTravelingToShootDest_ = 20;
    int numStepBacks_ = 0;
    int numStepBackReqBeforeShooting_ = 10;
    bool lastMoveWasStepback_ = false;
    bool isJabStepping_ = false;
    float secondsJabStepping_ = 0;

    bool aboutToShoot_ = false;
    bool pumpFaking_ = false;
    int numPumpFakes_ = 0;
    float secondsSincePumpFaking_ = 0;
    float delayAfterPumpFaking_ = 0;
    float maxTimeWithBall_ = 20;
    bool shotEmergencyShot_ = false;

    Defense defense_ = Defense::Standard;
    float defenseTimer_ = 0;
    /// How far into the user's wind-up it decides to jump.
    float anticipateShotTime_ = 0;
    bool aboutToSpring_ = false;
    bool defendingLayup_ = false;
};

}  // namespace dunkora
