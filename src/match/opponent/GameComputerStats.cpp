// The computer's five stats. They grow with the tournament and the round; the tournament's number modulo 3 gives each
// opponent a strength and a weakness, and the second half brings on a player with the opposite leanings.

#include <algorithm>
#include <array>

#include "career/model/Tournaments.h"
#include "core/model/Stats.h"
#include "match/opponent/GameComputer.h"
#include "roster/model/Players.h"

namespace dunkora {
namespace {

/// The live event's opponent is as good as this tournament's.
constexpr int kLiveEventStrength = 30;
constexpr float kLiveEventFirstHalfSize = 15;
constexpr int kMostTitlesCounted = 2;
/// Until the user has more wins than this, no opponent is a sharpshooter.
constexpr int kBeginnerWins = 5;

/// Added to a stat in the first half of rounds 1, 2 and 3, and taken off in the second.
using Leaning = std::array<float, 3>;
constexpr Leaning kSizeLeaning{-15, 20, -10};
constexpr Leaning kSpeedLeaning{15, -20, 10};
constexpr Leaning kShootingLeaning{10, -15, 20};

float Adjustment(const Leaning& leaning, int round, int half) {
    if (round < 0 || round > 3) return 0;
    const float adjustment = leaning[std::max(round, 1) - 1];
    return half == 2 ? -adjustment : adjustment;
}

float Raised(float stat, float share) {
    return stat + stat * share;
}

/// One opponent of the career.
struct Opponent {
    int tournament;
    int round;
    int titles;

    float Base() const { return tournament + tournament * 0.5f * round + 1; }
    int Style() const { return tournament % 3; }
    bool InOddRound() const { return round == 1 || round == 3; }

    float Size() const {
        if (round == 3 && Style() == 0) return Raised(Base(), 0.45f);
        return round >= 2 ? Raised(Base(), 0.25f) : Base();
    }

    float Speed() const {
        const float speed = round == 2 && Style() == 1 ? Raised(Base(), 0.45f) : Base();
        return (Style() == 0 && InOddRound() ? Raised(speed, 0.55f) : Raised(speed + 1, 0.15f)) + 15 * titles;
    }

    float Jump() const {
        if (round == 3 && Style() == 2) return Raised(Base(), 0.5f);
        return round == 1 && Style() == 1 ? Base() * 0.55f : Raised(Base(), 0.2f);
    }

    float Shooting() const {
        float shooting = Base();
        if ((round == 2 && Style() == 0) || (round == 1 && Style() == 2)) shooting = Raised(shooting, 0.65f);
        if ((round == 2 && Style() == 2) || (round == 1 && Style() == 0)) shooting *= 0.35f;
        if (tournament % 2 == 1 && InOddRound()) shooting = Raised(shooting, 0.65f);
        if (tournament == 1 && round == 1) shooting = 18;
        if (tournament >= 10) shooting = Raised(shooting, 0.25f);
        return shooting + 20 * titles;
    }

    float Defense() const {
        const float defense = Style() == 2 && InOddRound() ? Raised(Base(), 0.45f) : Base() * 0.55f;
        return (tournament <= 1 ? 1 : defense) + 15 * titles;
    }
};

/// The computer's share, 0 to 1, of a contest between its stat in the current match and the user's.
float ShareAgainst(int num, float adjustment, float userStat) {
    const int tournament = Tournaments::GetCurrentTournamentNum();
    const float stat = GameComputer::GetStatByNum(num, false, tournament, Tournaments::GetCurrentRound(tournament));
    const float adjusted = std::max(stat + adjustment, 1.f);
    return adjusted / (adjusted + std::max(userStat, 0.f));
}

int CurrentRound() {
    return Tournaments::GetCurrentRound(Tournaments::GetCurrentTournamentNum());
}

}  // namespace

int GameComputer::CounterStat(int num) {
    switch (num) {
        case Players::SPEED: return Players::DEFENSE;
        case Players::DEFENSE: return Players::SPEED;
        case Players::JUMP: return Players::SHOOTING;
        case Players::SHOOTING: return Players::JUMP;
        default: return num;
    }
}

float GameComputer::GetStatByNum(int num, bool returnCounterStat, int t, int r) {
    const Opponent opponent{t == Tournaments::kLiveEventNum ? kLiveEventStrength : t, r,
                            std::clamp(Tournaments::GetNumCompletions(t), 0, kMostTitlesCounted)};
    switch (returnCounterStat ? CounterStat(num) : num) {
        case Players::SIZE: return opponent.Size();
        case Players::SPEED: return opponent.Speed();
        case Players::JUMP: return opponent.Jump();
        case Players::SHOOTING: return opponent.Shooting();
        case Players::DEFENSE: return opponent.Defense();
        default: return opponent.Base();
    }
}

float GameComputer::GetCurrentPlayerSize(tournamentTypeEnum type, int num, int round, int currentHalf) {
    constexpr float kSmallest = 0.9f, kLargest = 1.15f, kStatOfLargest = 50;
    float stat = GetStatByNum(Players::SIZE, false, num, round) + Adjustment(kSizeLeaning, round, currentHalf);
    if (type == tournamentTypeEnum::LiveEvent && currentHalf == 1) stat = kLiveEventFirstHalfSize;
    return std::min(kSmallest + std::max(stat, 1.f) * (kLargest - kSmallest) / kStatOfLargest, kLargest);
}

float GameComputer::GetCurrentDefendedMultiplier(float oppDefStat, int currentHalf) {
    return ShareAgainst(Players::SPEED, Adjustment(kSpeedLeaning, CurrentRound(), currentHalf), oppDefStat);
}

float GameComputer::GetCurrentShootingArch(float oppConStat, int currentHalf) {
    float adjustment = Adjustment(kShootingLeaning, CurrentRound(), currentHalf);
    if (Stats::GetNumWins() <= kBeginnerWins) adjustment = std::min(adjustment, 0.f);
    return 60 + 30 * ShareAgainst(Players::SHOOTING, adjustment, oppConStat);
}

}  // namespace dunkora
