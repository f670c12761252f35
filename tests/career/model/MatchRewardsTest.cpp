/*
 * Checks the arithmetic of match payouts and the choice of what follows a claim, without any
 * screen. Payouts are computed from an outcome and a tournament made up here, so those tests need
 * no stored state. The follow-ups also depend on stored win, title and advert counts, so their
 * tests run on the model fixture and store the counts before each call.
 */
#include "career/model/MatchRewards.h"
#include "career/model/Tournaments.h"
#include "core/model/PrefKeys.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using Kind = MatchOutcome::Kind;
using testing::ElementsAreArray;

// The base case: 5 of 9 shots, won by 4 in 75 seconds. The losing and forfeited variants differ
// from it only in the opponent's score and the forfeit flag.
constexpr MatchStats kWin{.numShots = 9,
                          .numMakes = 5,
                          .numRebounds = 4,
                          .numBlocks = 1,
                          .numSteals = 2,
                          .numSeconds = 75,
                          .p1Score = 11,
                          .p2Score = 7};

// The user's score stays at 11, so 12 makes a loss, while 7 with the flag set is a forfeit by the
// side in front.
MatchStats Changed(int p2Score, bool forfeited = false) {
    MatchStats stats = kWin;
    stats.p2Score = p2Score;
    stats.forfeited = forfeited;
    return stats;
}

const MatchStats kLoss = Changed(12);
const MatchStats kForfeit = Changed(7, true);

MatchRewards RewardsFor(const MatchOutcome& outcome) {
    Tournament tournament;
    tournament.cashPrize = 1000;
    tournament.xpPrize = 250;
    return MatchRewards::For(outcome, tournament);
}

TEST(MatchRewards, EachKindOfGamePaysItsOwnLines) {
    const struct {
        const char* name;
        MatchOutcome outcome;
        // The order must match the array built from the result in the loop below, since the two
        // are compared by position.
        std::array<int, 9> shootingReboundsBlocksStealsTimeMarginTitleCashXp;
    } cases[] = {
        {"won quarter-final", {Kind::Tournament, 1, kWin}, {84, 160, 30, 90, 70, 80, 0, 514, 35}},
        {"lost semi-final", {Kind::Tournament, 2, kLoss}, {84, 160, 30, 90, 70, 0, 0, 434, 70}},
        {"won final", {Kind::Tournament, 3, kWin}, {84, 160, 30, 90, 70, 80, 1000, 1514, 250}},
        {"lost final", {Kind::Tournament, 3, kLoss}, {84, 160, 30, 90, 70, 0, 0, 434, 105}},
        {"forfeit while ahead", {Kind::Tournament, 3, kForfeit}, {}},
        {"live event", {Kind::LiveEvent, 3, kWin}, {84, 160, 30, 90, 70, 0, 0, 434, 100}},
        {"practice", {Kind::Practice, 3, kWin}, {84, 0, 0, 0, 25, 0, 0, 109, 20}},
        {"forfeited practice", {Kind::Practice, 1, kForfeit}, {}},
    };
    for (const auto& [name, outcome, expected] : cases) {
        const MatchRewards r = RewardsFor(outcome);
        const std::array paid{r.shootingPrizeNum,     r.reboundsPrizeNum, r.blocksPrizeNum,
                              r.stealsPrizeNum,       r.secondsPrizeNum,  r.winMarginPrizeNum,
                              r.championCashPrizeNum, r.TotalCash(),      r.totalXpNum};
        EXPECT_THAT(paid, ElementsAreArray(expected)) << name;
    }
}

TEST(MatchRewards, AccuracyRoundsHalvesToEvenAndTimeStepsDownAtItsLimits) {
    // The amounts fit 25 steps of 6 each. One of two is 12.5 steps, rounded to 12, for 72; three
    // of ten is 7.5, rounded to 8, for 48. No shots at all must give 0 and not divide by zero.
    for (const auto& [makes, shots, cash] : {std::array{0, 0, 0}, {1, 2, 72}, {3, 10, 48}, {4, 4, 150}})
        EXPECT_EQ(RewardsFor({.stats{.numShots = shots, .numMakes = makes}}).shootingPrizeNum, cash) << shots;

    // Pairs on either side of the limits: a game steps down at exactly 50 and 90 seconds, practice
    // only at 50.
    for (const auto& [seconds, game, practice] : {std::array{49, 90, 50}, {50, 70, 25}, {89, 70, 25}, {90, 50, 25}}) {
        EXPECT_EQ(RewardsFor({Kind::Tournament, 1, {.numSeconds = seconds}}).secondsPrizeNum, game) << seconds;
        EXPECT_EQ(RewardsFor({Kind::Practice, 1, {.numSeconds = seconds}}).secondsPrizeNum, practice) << seconds;
    }
}

using AfterClaimTest = ModelTest;

TEST_F(AfterClaimTest, BonusesFollowTheMilestones) {
    const struct {
        MatchOutcome outcome;
        int wins, titles;
        bool bag, cash;
    } cases[] = {
        {{Kind::Tournament, 1, kWin}, 2, 0, true, false},   {{Kind::Tournament, 1, kWin}, 7, 0, true, false},
        {{Kind::Tournament, 1, kWin}, 1, 0, false, false},  {{Kind::Tournament, 1, kLoss}, 2, 0, false, false},
        {{Kind::Tournament, 3, kWin}, 20, 3, true, false},  {{Kind::Tournament, 2, kWin}, 20, 3, false, false},
        {{Kind::Tournament, 3, kWin}, 20, 4, false, false}, {{Kind::Practice, 1, kWin}, 2, 0, false, false},
        {{Kind::Tutorial, 1, kLoss}, 0, 0, false, true},    {{Kind::Tutorial, 1, kWin}, 1, 0, false, true},
        {{Kind::Tutorial, 1, kWin}, 2, 0, false, false},
    };
    for (const auto& each : cases) {
        // The loop variable refers into the array, so the pointer difference is the number of the
        // failing case.
        SCOPED_TRACE(&each - cases);
        Stats::SetNumWins(each.wins);
        Store("TOURNAMENT_COMPLETED_0", each.titles);
        const AfterClaim after = AfterClaim::For(each.outcome, 0);
        EXPECT_EQ(after.giveBagBonusReward, each.bag);
        EXPECT_EQ(after.giveCashBonusReward, each.cash);
    }
}

TEST_F(AfterClaimTest, AnInterstitialFollowsEveryForfeitAndHalfOfTheLaterWins) {
    const auto adsIn200 = [](const MatchStats& stats) {
        int ads = 0;
        // The flag adds 1 or 0, so the sum counts adverts over 200 independent calls.
        for (int i = 0; i < 200; ++i) ads += AfterClaim::For({Kind::Tournament, 1, stats}, 0).showIntAd;
        return ads;
    };
    Store(prefs::kGamesSinceWatchingAd, 1);
    EXPECT_EQ(adsIn200(kWin), 0);
    EXPECT_EQ(adsIn200(kForfeit), 200);

    Store(prefs::kGamesSinceWatchingAd, 2);
    // For an even chance the spread is about 7 in 200 draws, so a margin of 25 hardly ever fails
    // by luck.
    EXPECT_NEAR(adsIn200(kWin), 100, 25);
    EXPECT_EQ(adsIn200(kLoss), 0);

    // Turning adverts off overrides even the forfeit.
    Store(prefs::kAdsOff, 1);
    EXPECT_EQ(adsIn200(kWin) + adsIn200(kForfeit), 0);
}

}  // namespace
}  // namespace dunkora
