/*
 * Lets the autoplayer play whole matches and prints what came of them. Play runs one match in a
 * launch of its own, and Match gathers its extremes frame by frame. ReportWins plays a sample of
 * tournaments and judges the win rates at both ends of the career, while ReportSoak spreads its
 * matches over the career and several frame rates to look for anything stuck. Seeds are derived
 * from the one given, and each report returns whether its check held.
 */
#include <array>

#include <fmt/core.h>

#include "balance/Reports.h"
#include "career/model/Tournaments.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "driver/Autoplay.h"
#include "driver/Driver.h"
#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr int kRounds = 3;
// Tournaments 2 to 25 in this list are printed but not judged, since they lie between the two
// limits below.
constexpr std::array kSampledTournaments{0, 1, 2, 5, 10, 25, 50, 75, 100, 124};
constexpr int kLastEasyTournament = 1;
constexpr int kFirstHardTournament = 50;
/// Percent.
constexpr float kNearlyAlways = 90;
constexpr float kClearlyLess = 65;

// Seconds after which something counts as stuck.
constexpr float kLongestLooseBall = 10;
constexpr float kLongestPossession = 40;
constexpr float kLongestAirTime = 3;

// What one match showed. The time adds up, the three durations keep their longest value, and
// having left the court is never taken back.
struct Match {
    MatchStats stats;
    double seconds = 0;
    float looseBall = 0;
    float possession = 0;
    float airTime = 0;
    bool leftTheCourt = false;

    bool Won() const { return stats.p1Score > stats.p2Score; }
    bool Stuck() const {
        return looseBall > kLongestLooseBall || possession > kLongestPossession || airTime > kLongestAirTime ||
               leftTheCourt;
    }

    // Has to be called once a frame, because it adds that frame's time. The ball is looked at only
    // during play and while there is one, the players in every frame.
    void Watch(const GameController& game) {
        seconds += Time::Delta();
        if (game.playingGame && game.ball) {
            looseBall = std::max(looseBall, game.ball->secondsAlive);
            CheckOnCourt(game.ball->object());
        }
        for (const int side : {0, 1}) {
            const PlayerController& player = game.Controller(side);
            possession = std::max(possession, player.timeWithBall);
            airTime = std::max(airTime, player.timeNotGrounded);
            CheckOnCourt(player.object());
        }
    }

    void CheckOnCourt(const Object& object) {
        const Vec2 at = object.Position();
        // One unit beyond the wall is still allowed to either side, but nothing below the floor.
        leftTheCourt |= at.y < court::kFloorY || std::abs(at.x) > court::kWallX + 1;
    }
};

/// Plays as someone who has won every match on the way there.
Match Play(int tournament, int round, std::uint64_t seed, int framesPerSecond = 60) {
    // Each match gets its own driver, so nothing carries over from the match before.
    Driver driver({.engine = {.seed = seed}, .offline = true});
    driver.framesPerSecond = framesPerSecond;
    driver.Open();
    PlayerPrefsHelper::SetInt(prefs::kDisableReplays, 1, kLocalOnly);
    // Three wins for each tournament before this one and one for each earlier round: tournament 2,
    // round 3 gives 2 * 3 + 3 - 1 = 8.
    Stats::SetNumWins(tournament * kRounds + round - 1);
    if (tournament > 0)
        PlayerPrefsHelper::SetInt(fmt::format("{}0", Tournament::TOURNAMENT_COMPLETED_KEY), 1, kLocalOnly);

    Match match;
    LaunchMatch(driver, tournament, round);
    // The results are not looked at, so an empty scene takes their place.
    Scene::Register("GameResults", [] {});
    try {
        Autoplay(driver, kLongestAutoplay, [&](const GameController& game) { match.Watch(game); });
    } catch (const PlayFailure& failure) {
        // Adds the tournament, round and seed to the failure, so that the match can be played
        // again.
        throw PlayFailure(fmt::format("tournament {}, round {}, seed {}: {}", tournament, round, seed, failure.what()));
    }
    match.stats = Stats::Match();
    return match;
}

/// Prints a tournament's row and returns the percentage won.
float ReportTournament(int tournament, int matches, std::uint64_t seed) {
    // Kept as floats, so that the divisions below do not round down.
    float won = 0, points = 0, against = 0, seconds = 0, shots = 0, makes = 0, blocks = 0, steals = 0;
    for (int i = 0; i < matches; ++i) {
        // Rounds go 1, 2, 3, 1 and so on, with a new seed for each match.
        const Match match = Play(tournament, 1 + i % kRounds, seed + i);
        won += match.Won();
        points += match.stats.p1Score;
        against += match.stats.p2Score;
        seconds += match.seconds;
        shots += match.stats.numShots;
        makes += match.stats.numMakes;
        blocks += match.stats.numBlocks;
        steals += match.stats.numSteals;
    }
    // The share of shots made comes from the totals, so a match with many shots weighs more than
    // one with few.
    fmt::print("{:>10}{:>7.0f}{:>7.1f}{:>9.1f}{:>9.0f}{:>8.0f}{:>8.1f}{:>8.1f}\n", tournament, 100 * won / matches,
               points / matches, against / matches, seconds / matches, 100 * makes / shots, blocks / matches,
               steals / matches);
    return 100 * won / matches;
}

}  // namespace

bool ReportWins(int matches, std::uint64_t seed) {
    fmt::print("\ntournament  won %    for  against  seconds  made %  blocks  steals\n");
    bool sound = true;
    for (const int tournament : kSampledTournaments) {
        // Tournaments lie 1000 seeds apart, so within a run they share none for up to 1000 matches
        // each. Seed 1 and tournament 2 start at 102,000.
        const float won = ReportTournament(tournament, matches, seed * 100'000 + tournament * 1000);
        if (tournament <= kLastEasyTournament) sound &= won >= kNearlyAlways;
        if (tournament >= kFirstHardTournament) sound &= won <= kClearlyLess;
    }
    fmt::print("The bot should win {} % or more up to tournament {}, and {} % or less from {} on: {}\n", kNearlyAlways,
               kLastEasyTournament, kClearlyLess, kFirstHardTournament, sound ? "it does" : "IT DOES NOT");
    return sound;
}

bool ReportSoak(int matches, std::uint64_t seed) {
    constexpr int kLastTournament = Tournaments::kLiveEventNum - 1;
    constexpr std::array kFrameRates{60, 30, 120, 24};
    Match worst;
    int stuck = 0;
    for (int i = 0; i < matches; ++i) {
        // Spreads the matches evenly from tournament 0 to the last. The divisor is at least 1, so
        // a single match does not divide by zero and plays tournament 0.
        const int tournament = i * kLastTournament / std::max(matches - 1, 1);
        // Three rounds and four frame rates fall out of step, so twelve matches in a row cover
        // every pairing. Match 4 is round 2 at 60 frames a second.
        const Match match = Play(tournament, 1 + i % kRounds, seed + i, kFrameRates[i % kFrameRates.size()]);
        if (match.Stuck()) {
            ++stuck;
            fmt::print("Stuck in tournament {}, round {}, seed {}\n", tournament, 1 + i % kRounds, seed + i);
        }
        // Each figure is the longest of its kind, so the four may come from different matches.
        worst.seconds = std::max(worst.seconds, match.seconds);
        worst.looseBall = std::max(worst.looseBall, match.looseBall);
        worst.possession = std::max(worst.possession, match.possession);
        worst.airTime = std::max(worst.airTime, match.airTime);
    }
    fmt::print("\n{} matches ended, {} with something stuck.\n", matches, stuck);
    fmt::print("Longest match {:.0f} s, loose ball {:.1f} s, possession {:.1f} s, time in the air {:.1f} s.\n",
               worst.seconds, worst.looseBall, worst.possession, worst.airTime);
    return stuck == 0;
}

}  // namespace dunkora
