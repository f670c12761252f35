/*
 * Turns a tip-off's target and the tournament number into a throw, and a speed setting into a time
 * scale. Neither function keeps state, but ChooseToss draws random numbers, so equal arguments can
 * give different throws.
 */
#include "match/model/MatchRules.h"

#include <array>

#include "platform/scene/Random.h"

namespace dunkora {
namespace {

struct TossPair {
    Vec2 low;
    Vec2 high;
};

constexpr Vec2 kJumpBall{0, 18};
constexpr TossPair kToPlayer1{{-0.95f, 11}, {-0.95f, 16}};
constexpr TossPair kToPlayer2{{1.3f, 13}, {1.3f, 17}};
constexpr TossPair kOutOfUsersReach{{1.9f, 10}, {1.7f, 12}};
constexpr int kHighToPlayer1Percent = 50;
constexpr int kLowToPlayer2Percent = 51;
constexpr int kLastGentleTournament = 5;

// Indexed by the setting: 3 gives 1.2, and 6 slows play to 0.75. Values outside the table fall
// back to 1.
constexpr std::array kSpeedBySetting{1.f, 1.05f, 1.1f, 1.2f, 1.3f, 1.f, 0.75f};

}  // namespace

Toss ChooseToss(TossTarget target, int tournamentNum) {
    // Tournament 5 is still gentle and 6 is not. With no target, the toss keeps this straight
    // upward velocity.
    Toss toss{.velocity = kJumpBall, .hardForUserToGet = tournamentNum > kLastGentleTournament};
    if (target == TossTarget::Player1) {
        toss.ballToP1 = true;
        toss.velocity = Random::Chance(kHighToPlayer1Percent) ? kToPlayer1.high : kToPlayer1.low;
    } else if (target == TossTarget::Player2) {
        const TossPair& pair = toss.hardForUserToGet ? kOutOfUsersReach : kToPlayer2;
        toss.ballToP2 = true;
        // The roll is for the low ball, so a high one comes in the remaining 49 percent.
        toss.extraHighBall = !Random::Chance(kLowToPlayer2Percent);
        toss.velocity = toss.extraHighBall ? pair.high : pair.low;
    }
    return toss;
}

float MatchSpeed(int setting) {
    return setting >= 0 && setting < std::ssize(kSpeedBySetting) ? kSpeedBySetting[setting] : 1;
}

}  // namespace dunkora
