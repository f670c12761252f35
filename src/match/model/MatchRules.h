#pragma once

#include "platform/Math.h"

namespace dunkora {

/// The men's starter whom the user borrows for the tutorial and the scrimmage.
inline constexpr int kTutorialStarter = 3;
inline constexpr int kPracticeArena = 27;

/// How a tip-off is thrown, and what the players are told about it.
struct Toss {
    Vec2 velocity{};
    bool ballToP1 = false;
    bool ballToP2 = false;
    bool extraHighBall = false;
    bool hardForUserToGet = false;
};

/// Who a tip-off is meant for.
enum class TossTarget { Nobody, Player1, Player2 };

/// From the seventh tournament on, a toss to the opponent is flat and hard to cut off.
Toss ChooseToss(TossTarget target, int tournamentNum);

/// The time scale of a live play, for a value of the remote speed setting.
float MatchSpeed(int setting);

/// The five numbers that make one player play differently from another.
struct PlayerTuning {
    float size;
    float jumpForce;
    float energyRegeneration;
    float shootingArch;
    float defendedMultiplier;
};

}  // namespace dunkora
