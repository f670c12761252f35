/*
 * Plays many tries of each kind of shot in one launched match and prints the share that went in.
 * Print runs the groups in order; each hands Row a closure that stages and releases a single shot,
 * and Row repeats it, following every shot to its outcome before the next is staged. The rows
 * share one driver, one match and one flag, which any rate outside its band clears for the rest of
 * the run.
 */
#include <functional>

#include <fmt/core.h>

#include "balance/Reports.h"
#include "core/model/Stats.h"
#include "driver/Autoplay.h"
#include "driver/Drill.h"
#include "driver/Driver.h"
#include "match/hud/GameScore.h"
#include "match/player/Shooter.h"
#include "platform/scene/Random.h"

namespace dunkora {
namespace {

// Serves both as an interval to draw from and as the band that a rate must fall in; Row counts
// both ends as inside.
struct Range {
    float low;
    float high;

    float Draw() const { return Random::Float(low, high); }
};

// Distances from the hoop.
constexpr Range kTwos{2.15f, 9.2f};
constexpr Range kThrees{9.5f, 11.5f};
constexpr Range kStandingLayups{-1.3f, 2.05f};
constexpr Range kRunningLayups{0.6f, 2.2f};
constexpr Range kDunks{2.4f, 4.25f};
// Lies within kDunks, so some of the plain dunks take off from here too.
constexpr Range kPerfectDunks{3.82f, 4.15f};
constexpr Range kLongDunks{4.25f, 5.2f};
constexpr Range kMidRange{4, 9};
// Added to the wanted distance when a run is staged: a take-off at 4 starts from 6.5.
constexpr float kRunUp = 2.5f;

constexpr float kDefenderGaps[] = {0.5f, 1.1f, 2};
/// Seconds into the shooter's wind-up.
constexpr Range kGoodContest{0.3f, 0.45f};

// The shooter's vertical speed when the control is let go; the ball leaves a moment later.
constexpr Range kOnTime{-3.2f, 2.7f};
// Still rising fast. Speeds between 2.7 and 4, and between -4.5 and -3.2 on the way down, belong
// to no row, which keeps the timings clearly apart.
constexpr Range kEarly{4, 9};
constexpr Range kLate{-9, -4.5f};
constexpr Range kComputerOnTime{-3.2f, -0.2f};
constexpr Range kLayupRelease{0, 6};
constexpr Range kArches{60, 90};

/// With this many wins behind the user, the computer jumps as high as a person.
constexpr int kSeasonedWins = 20;
/// In the first tournament the computer must not get beyond this.
constexpr int kCloseToWinning = 8;
// In percentage points: with 80 % made on time, early and late shots may reach 65 % at most.
constexpr float kTimingMatters = 15;
// No rate can fall outside this, so such a row is printed for information and cannot fail the
// report.
constexpr Range kAnyRate{0, 100};

class ShotReport {
public:
    // The drill is built from the match, so game_ has to stay declared before drill_: members are
    // initialised in the order of their declaration.
    ShotReport(Driver& driver, int shots)
        : driver_(driver), game_(LaunchMatch(driver, 0, 1)), drill_(driver, game_), shots_(shots) {}

    bool Print() {
        fmt::print("{:<34}{:>7}{:>12}{:>11}{:>11}   band\n", "shot", "made %", "off rim %", "blocked %", "uncounted");
        JumpShots("twos", kTwos, {75, 92});
        JumpShots("threes", kThrees, {58, 80});
        AtTheRim();
        SpoiledShots();
        ContestedShots();
        return sound_;
    }

private:
    void JumpShots(std::string_view kind, Range distance, Range band) {
        const auto row = [&](const char* label, PlayerController& shooter, Range timing, Range rates) {
            return Row(fmt::format("{}, {}", kind, label), rates, [&] {
                Stage(shooter, distance.Draw());
                drill_.JumpShot(shooter, timing.Draw());
            });
        };
        // Has to run first, as its measured rate sets the upper limit of the three rows below. If
        // it comes out under 15, the limit for early and late is negative and those rows cannot
        // pass.
        const float onTime = row("person, on time", drill_.user, kOnTime, band);
        row("person, early", drill_.user, kEarly, {0, onTime - kTimingMatters});
        row("person, late", drill_.user, kLate, {0, onTime - kTimingMatters});
        // The computer may equal the person's measured rate but not beat it.
        row("computer, on time", drill_.computer, kComputerOnTime, {0, onTime});
    }

    void AtTheRim() {
        PlayerController& user = drill_.user;
        Row("layups, standing", {85, 100}, [&] {
            Stage(user, kStandingLayups.Draw());
            drill_.JumpShot(user, kLayupRelease.Draw());
        });
        Row("layups, running", {85, 100}, [&] {
            RunIn(kRunningLayups.Draw());
            drill_.JumpShot(user, kLayupRelease.Draw());
        });
        Row("dunks", {90, 100}, [&] { Dunk(kDunks); });
        Row("dunks, perfect", {90, 100}, [&] { Dunk(kPerfectDunks); });
        Row("dunks from too far", kAnyRate, [&] { Dunk(kLongDunks); });
    }

    void SpoiledShots() {
        const auto shoot = [&](Range distance, Range timing) {
            Stage(drill_.computer, distance.Draw());
            // Set anew for every try, so that each starts from the same score whatever the tries
            // before it did.
            game_.score->player2Score = kCloseToWinning;
            drill_.JumpShot(drill_.computer, timing.Draw());
        };
        Row("computer, spoiled twos", {0, 2}, [&] { shoot(kTwos, kComputerOnTime); });
        // Starts at 0 to leave out the negative distances of kStandingLayups.
        Row("computer, spoiled layups", {0, 2}, [&] { shoot({0, kStandingLayups.high}, kLayupRelease); });
    }

    /// The defender jumps in good time.
    void ContestedShots() {
        for (const float gap : kDefenderGaps)
            Row(fmt::format("twos, contested from {}", gap), kAnyRate, [&] {
                Stage(drill_.user, kMidRange.Draw(), gap);
                // This press begins the wind-up ahead of JumpShot, so that the wait is counted
                // from it and the defender's jump falls within it.
                drill_.Press(drill_.user);
                driver_.Wait(kGoodContest.Draw());
                drill_.Press(drill_.computer);
                drill_.JumpShot(drill_.user, kOnTime.Draw());
            });
    }

    void Stage(PlayerController& shooter, float distance, std::optional<float> defenderGap = {}) {
        drill_.Stage(shooter, distance, defenderGap);
        // Each try gets its own arch, so a row's rate covers the whole range of arches and not a
        // single one.
        shooter.shooter->SetPlayerShootingArch(kArches.Draw());
    }

    void RunIn(float distance) {
        Stage(drill_.user, distance + kRunUp);
        drill_.RunTo(drill_.user, distance);
    }

    void Dunk(Range takeOff) {
        RunIn(takeOff.Draw());
        // Nothing times a release here, unlike the other shots; Row's call to Follow sees the dunk
        // through.
        drill_.Press(drill_.user);
    }

    /// Returns the rate.
    float Row(std::string_view label, Range band, const std::function<void()>& shoot) {
        int made = 0, offRim = 0, blocked = 0, uncounted = 0;
        for (int i = 0; i < shots_; ++i) {
            shoot();
            const Drill::Outcome outcome = drill_.Follow();
            made += outcome.made;
            // Counts baskets only, so its column is a share of the shots made, while the blocked
            // column is a share of all tries.
            offRim += outcome.made && outcome.touchedRim;
            blocked += outcome.blocked;
            uncounted += outcome.uncounted;
        }
        // Needs at least one try. With 500, each basket is worth 0.2 points, so a band of 0 to 2
        // allows ten.
        const float rate = 100.f * made / shots_;
        const bool inBand = rate >= band.low && rate <= band.high;
        // Only noted, so that the remaining rows are still measured and printed.
        sound_ &= inBand;
        // With no basket made, dividing by at least 1 prints 0 for the rim.
        fmt::print("{:<34}{:>7.1f}{:>12.0f}{:>11.0f}{:>11}   {:.0f} to {:.0f}{}\n", label, rate,
                   100.f * offRim / std::max(made, 1), 100.f * blocked / shots_, uncounted, band.low, band.high,
                   inBand ? "" : "   OUTSIDE");
        return rate;
    }

    Driver& driver_;
    GameController& game_;
    Drill drill_;
    int shots_;
    bool sound_ = true;
};

}  // namespace

// The wins are set once the driver is open and before ShotReport's constructor launches the match,
// so the match starts with them in place.
bool ReportShots(int shots, std::uint64_t seed) {
    Driver driver({.engine = {.seed = seed}, .offline = true});
    driver.Open();
    Stats::SetNumWins(kSeasonedWins);
    return ShotReport(driver, shots).Print();
}

}  // namespace dunkora
