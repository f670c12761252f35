/*
 * Checks the numbers that the roster hands to the match: the lift from powerups, and the hydration
 * of the two players with its warning.
 */
#include "match/flow/GameRoster.h"
#include "platform/render/Drawable.h"
#include "roster/model/Players.h"
#include "support/MatchTest.h"

namespace dunkora {
namespace {

using GameRosterTest = MatchTest;

TEST_F(GameRosterTest, EachPowerupLiftsItsOwnNumberAndPracticeCountsAsChalk) {
    Start(Mode::Tournament);
    const auto againstAnEqual = [this] {
        const GameRoster& roster = *game->gameRoster;
        return std::array{roster.GetCurrentDefendedMultiplier(roster.GetStat(Players::SPEED)),
                          roster.GetCurrentShootingArch(roster.GetStat(Players::SHOOTING)),
                          roster.GetEnergyRegenerationSpeed()};
    };
    // Both arrays follow the order of `againstAnEqual`. With slot 1 in use, the expected values
    // are 0.575, 82.5 and 1.15: the arch is lifted and its neighbours stay plain.
    constexpr std::array kPlain{0.575f, 75.f, 1.15f};
    constexpr std::array kLifted{0.7875f, 82.5f, 1.5f};
    for (int slot = 0; slot < 3; ++slot) {
        SessionVars::instance->usingPowerups = {slot == 0, slot == 1, slot == 2};
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(againstAnEqual()[i], i == slot ? kLifted[i] : kPlain[i]);
    }

    Start(Mode::Practice);
    // Practice gives 82.5 with or without the powerup, so the two lifts must not add up.
    for (const bool chalk : {false, true}) {
        SessionVars::instance->usingPowerups[1] = chalk;
        EXPECT_FLOAT_EQ(againstAnEqual()[1], kLifted[1]);
    }
}

TEST_F(GameRosterTest, TheThirstWarningComesLateAndGoesWithASwap) {
    StartQuiet(Mode::Tournament);
    GameRoster& roster = *game->gameRoster;
    const Object& warning = roster.hydrationWarning->object();
    roster.UsePlayerHydration(2);
    // The warning is due between 1.2 and 1.3 seconds after the hydration is used, hence the two
    // waits.
    Wait(1.2);
    EXPECT_FALSE(warning.IsActive());
    Wait(0.1);
    EXPECT_TRUE(warning.IsActive());

    roster.SetPlayerInGame(GameRoster::kBackup);
    EXPECT_FALSE(warning.IsActive());
    EXPECT_FLOAT_EQ(roster.GetPlayerHydration(GameRoster::kStarter), 0.05f) << "the bench restores nothing";
}

}  // namespace
}  // namespace dunkora
