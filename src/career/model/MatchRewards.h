#pragma once

#include "career/model/MatchOutcome.h"

namespace dunkora {

/// What a game earned, line by line. The prizes are cash unless they say otherwise.
struct MatchRewards {
    int shootingPrizeNum = 0;
    int reboundsPrizeNum = 0;
    int blocksPrizeNum = 0;
    int stealsPrizeNum = 0;
    int secondsPrizeNum = 0;
    /// The points by which the game was won; 0 where no margin is paid.
    int winMarginInt = 0;
    int winMarginPrizeNum = 0;
    int championCashPrizeNum = 0;
    int championXpPrizeNum = 0;
    int totalXpNum = 0;
    int totalGoldNum = 0;

    static MatchRewards For(const MatchOutcome& outcome, const Tournament& tournament);

    int TotalCash() const;
};

/// What follows once the rewards are claimed.
struct AfterClaim {
    bool giveBagBonusReward = false;
    bool giveCashBonusReward = false;
    bool showIntAd = false;

    /// Ask once the game is in the career's totals and its round is completed. May draw a random number.
    static AfterClaim For(const MatchOutcome& outcome, int tournamentNum);
};

}  // namespace dunkora
