#pragma once

#include "match/player/ShotFlight.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace dunkora {

class Ball;
class PlayerController;

/// Sits at a player's hands and lets go of the ball. A release during the wind-up is a pump fake; a later one makes a
/// loose ball and launches it. Nothing decides a make but the flight itself.
class Shooter final : public Component {
public:
    static constexpr float LAYUP_DISTANCE = 2.1f;
    /// From the shooting point, for those who aim to be safely behind the line; the front toe decides.
    static constexpr float THREEPOINT_DISTANCE = 9.9f;
    static constexpr float THREEPOINT_DISTANCE_FOR_TOE = 9.4f;

    Ref<PlayerController> playerController;
    Ref<Object> frontToe;
    Template ballTemplate;
    /// The attacked hoop's centre, and the point a jump shot aims at.
    Vec2 hoop{};
    Vec2 shootTarget{};

    void StartedShotWindup(bool isLayup);
    /// The hand has reached the rim: a dunk goes at once.
    void DunkTriggered();

    /// Horizontal.
    float GetDistanceToHoop(Vec2 pos) const;
    /// Degrees, 60 to 90: the higher, the harder to block.
    void SetPlayerShootingArch(float arch) { playerShootingArch_ = arch; }
    float GetPlayerShootingArch() const { return playerShootingArch_; }
    void ResetNumPumpFakes() { numPumpFakes_ = 0; }
    int GetNumPumpFakes() const { return numPumpFakes_; }

private:
    void Update() override;
    /// After the controller, whose wind-up it watches.
    int UpdateOrder() const override { return 1; }

    bool IsReleased() const;
    float EarliestRelease() const;
    void Release(float delay, bool dunkTriggered);
    void PumpFake();
    Routine Shoot(float delay, bool dunkTriggered);
    void LaunchLayup(Ball& ball, bool dunkTriggered);
    void LaunchJumpShot(Ball& ball, bool is3PT);
    void ReportTiming(shot::Timing timing) const;
    void Commentate(bool is3PT);
    float ShotDistance() const;
    bool MustMiss() const;
    bool SpoilsLayup() const;

    float playerShootingArch_ = 60;
    bool isLayup_ = false;
    int numPumpFakes_ = 0;
    /// A released shot that waits for the earliest moment it may go.
    RoutineHandle pendingShot_;
};

}  // namespace dunkora
