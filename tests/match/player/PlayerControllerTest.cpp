/*
 * Drives staged drills in simulated time and checks how a player dribbles, tires, fakes and jumps.
 * A test places the players with Stage, gives input through SetMove, Press or Release, and reads
 * the state after a Wait. The expectations depend on the lengths of those waits, so changing one
 * shifts the phase of the movement that is being measured.
 */
#include "match/player/PlayerController.h"
#include "match/player/Shooter.h"
#include "support/DrillTest.h"

namespace dunkora {
namespace {

using PlayerControllerTest = DrillTest;

TEST_F(PlayerControllerTest, FirstDribbleWindsUpThenBurstsAndTheBaselineStopsTheDrive) {
    drill->Stage(*user, 9);
    Wait(0.4);
    user->SetMove(1);
    Wait(0.3);
    EXPECT_EQ(user->Velocity().x, 0);
    Wait(0.15);
    // By now the move has been held for 0.45 s, so the windup is over; 6 * 0.9 expects a speed
    // near 5.4.
    EXPECT_NEAR(user->Velocity().x, 6 * 0.9, 0.25);
    Wait(4);
    EXPECT_NEAR(user->shooter->object().Position().x, 7.75, 0.05);
}

TEST_F(PlayerControllerTest, ADefenderInFrontSlowsAndTiresTheDribbler) {
    drill->Stage(*user, 12, 3.5f);
    user->SetDefendedMultiplier(0.1f);
    user->SetMove(1);
    Wait(2.5);
    EXPECT_NEAR(user->Velocity().x, 0.4, 0.25);
    EXPECT_GT(user->secondsStuckDribblingIntoDefender, 1);
    EXPECT_LT(user->sprintBar->GetFillPercent(), 0.85);

    const float x = user->X();
    user->SetMove(-1);
    Wait(0.1);
    user->SetMove(0);
    Wait(0.5);
    // The backward move was held for just 0.1 s, yet the full 4 * 0.45 = 1.8 units are covered.
    EXPECT_NEAR(x - user->X(), 4 * 0.45, 0.2) << "a step-back runs its course";
}

TEST_F(PlayerControllerTest, AFakeCostsTheDribbleOnlyAfterMoving) {
    drill->Stage(*user, 12);
    drill->Press(*user);
    drill->Release(*user);
    EXPECT_TRUE(user->hasBall && user->hasDribble);

    drill->RunTo(*user, 10);
    drill->Press(*user);
    drill->Release(*user);
    Wait(1);
    const float x = user->X();
    Wait(1);
    EXPECT_TRUE(user->hasBall);
    EXPECT_EQ(user->X(), x);
    EXPECT_TRUE(IsTextVisible("YOU CANT MOVE BECAUSE"));
}

TEST_F(PlayerControllerTest, AJumpPressedTooSoonIsRememberedOnlyLateInTheJump) {
    // Both cases look 1.4 s after the first press (0.4 + 1.0 and 0.6 + 0.8), so the time of the
    // second press is all that differs.
    for (const auto& [pressAfter, jumpsAgain] : {std::pair(0.4, false), std::pair(0.6, true)}) {
        drill->Stage(*computer, 9, 6);
        drill->Press(*user);
        Wait(pressAfter);
        drill->Press(*user);
        Wait(1.4 - pressAfter);
        EXPECT_EQ(!user->grounded, jumpsAgain) << pressAfter;
    }
}

TEST_F(PlayerControllerTest, TheFatigueHintShowsOnceAnInstall) {
    for (const bool firstMatch : {true, false}) {
        drill->Stage(*user, 9, 6);
        Tire(*computer);
        Wait(0.1);
        EXPECT_EQ(Prefs().GetInt("HAS_BEEN_TIRED"), firstMatch ? 0 : 1) << "only the user's tiredness counts";

        user->NewGame();
        Tire(*user);
        Wait(0.1);
        EXPECT_EQ(IsTextVisible("YOU WILL MOVE SLOW"), firstMatch);
        EnterCourt();
    }
}

}  // namespace
}  // namespace dunkora
