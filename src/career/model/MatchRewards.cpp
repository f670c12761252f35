/*
 * Turns a game's outcome into prizes, then decides what follows the claim. MatchRewards::For works
 * only from its two arguments, so it gives the same answer each time. AfterClaim::For also reads
 * stored totals and may draw a random number, so it depends on when it is called.
 */
#include "career/model/MatchRewards.h"

#include "career/model/Tournaments.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

using Kind = MatchOutcome::Kind;

/// Accuracy is paid in whole steps.
constexpr float kShootingSteps = 25;
constexpr int kCashPerShootingStep = 6;
constexpr int kCashPerRebound = 40;
constexpr int kCashPerBlock = 30;
constexpr int kCashPerSteal = 45;
constexpr int kCashPerMarginPoint = 20;

constexpr int kQuickGameSeconds = 50;
constexpr int kBriskGameSeconds = 90;

struct TimePrizes {
    int quick, brisk, slow;
};

constexpr TimePrizes kGameTimePrizes{90, 70, 50};
constexpr TimePrizes kPracticeTimePrizes{50, 25, 25};

constexpr int kPracticeXp = 20;
constexpr int kLiveEventXp = 100;
constexpr int kXpPerRound = 35;

constexpr int kWinsWithBag[] = {2, 7};
constexpr int kMostWinsForTutorialCash = 1;
constexpr int kGamesBetweenAds = 1;
constexpr int kAdPercent = 50;

int ShootingPrize(const MatchStats& stats) {
    // Avoids dividing by zero when no shot was taken.
    if (stats.numShots < 1) return 0;
    const float accuracy = static_cast<float>(stats.numMakes) / static_cast<float>(stats.numShots);
    // 7 makes of 12 give 0.583 * 25 = 14.58, rounded to 15 steps, or 90 cash. A perfect game pays
    // 150.
    return RoundHalfEven(accuracy * kShootingSteps) * kCashPerShootingStep;
}

int TimePrize(int seconds, const TimePrizes& prizes) {
    // The limits are exclusive: in a normal game 49 seconds pays 90, 50 pays 70 and 90 pays 50.
    if (seconds < kQuickGameSeconds) return prizes.quick;
    return seconds < kBriskGameSeconds ? prizes.brisk : prizes.slow;
}

}  // namespace

MatchRewards MatchRewards::For(const MatchOutcome& outcome, const Tournament& tournament) {
    const MatchStats& stats = outcome.stats;
    // Tested before the kind of game, so a forfeited practice earns nothing either.
    if (stats.forfeited) return {};
    if (outcome.kind == Kind::Practice) {
        return {.shootingPrizeNum = ShootingPrize(stats),
                .secondsPrizeNum = TimePrize(stats.numSeconds, kPracticeTimePrizes),
                .totalXpNum = kPracticeXp};
    }

    // Stays 0 after a loss, so the margin prize cannot turn negative, and in a live event, which
    // Won() never counts as won. A 12-8 win pays 4 * 20 = 80.
    const int margin = outcome.Won() ? stats.p1Score - stats.p2Score : 0;
    MatchRewards rewards{
        .shootingPrizeNum = ShootingPrize(stats),
        .reboundsPrizeNum = stats.numRebounds * kCashPerRebound,
        .blocksPrizeNum = stats.numBlocks * kCashPerBlock,
        .stealsPrizeNum = stats.numSteals * kCashPerSteal,
        .secondsPrizeNum = TimePrize(stats.numSeconds, kGameTimePrizes),
        .winMarginInt = margin,
        .winMarginPrizeNum = margin * kCashPerMarginPoint,
        .totalXpNum = outcome.kind == Kind::LiveEvent ? kLiveEventXp : outcome.roundThatWeJustPlayed * kXpPerRound};
    if (outcome.WonTitle()) {
        rewards.championCashPrizeNum = tournament.cashPrize;
        // The title's XP replaces the XP for the round. Both fields then hold the same amount, so
        // adding them would count it twice.
        rewards.championXpPrizeNum = rewards.totalXpNum = tournament.xpPrize;
        rewards.totalGoldNum = tournament.goldPrize;
    }
    return rewards;
}

int MatchRewards::TotalCash() const {
    return shootingPrizeNum + reboundsPrizeNum + blocksPrizeNum + stealsPrizeNum + secondsPrizeNum + winMarginPrizeNum +
           championCashPrizeNum;
}

AfterClaim AfterClaim::For(const MatchOutcome& outcome, int tournamentNum) {
    const int wins = Stats::GetNumWins();
    const bool tournamentWin = outcome.kind == Kind::Tournament && outcome.Won();
    // Equality gives the trophy once, with the title that reaches the count, and not again for
    // later ones. That title must already be counted.
    const bool earnedTrophy =
        outcome.WonTitle() && Tournaments::GetNumCompletions(tournamentNum) == Tournaments::kTitlesPerTrophy;
    const bool adIsDue = tournamentWin && PlayerPrefsHelper::GetInt(prefs::kGamesSinceWatchingAd) > kGamesBetweenAds;
    const bool adsOn = PlayerPrefsHelper::GetInt(prefs::kAdsOff) != 1;

    // The bag comes at exactly 2 or 7 career wins. For the ad, a forfeit needs no draw, and the
    // random number is drawn only when ads are on and one is due.
    return {.giveBagBonusReward = earnedTrophy || (tournamentWin && std::ranges::count(kWinsWithBag, wins) > 0),
            .giveCashBonusReward = outcome.kind == Kind::Tutorial && wins <= kMostWinsForTutorialCash,
            .showIntAd = adsOn && (outcome.stats.forfeited || (adIsDue && Random::Chance(kAdPercent)))};
}

}  // namespace dunkora
