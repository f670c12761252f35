/*
 * Checks when a player gets the ball by touch, either by robbing a holder or by picking up a loose
 * ball, and that the statistics count just the successes.
 */
#include "core/model/Stats.h"
#include "match/court/Ball.h"
#include "support/DrillTest.h"

namespace dunkora {
namespace {

using BallCatcherTest = DrillTest;

TEST_F(BallCatcherTest, OnlyAFreshPlayerRobsOnlyATiredHolderWhoHasHadTime) {
    const struct {
        bool holderTired;
        bool thiefTired;
        double held;
        bool stolen;
    } cases[] = {
        {false, false, 2.5, false}, {true, true, 2.5, false}, {true, false, 0.5, false}, {true, false, 2.5, true}};

    for (const auto& c : cases) {
        drill->Stage(*computer, 8, 2);
        // The holding time passes first, and tiredness is set just before the user walks in.
        Wait(c.held);
        if (c.holderTired) Tire(*computer);
        if (c.thiefTired) Tire(*user);
        user->SetMove(1);
        Wait(0.9);
        EXPECT_EQ(user->hasBall, c.stolen);
        EXPECT_NE(computer->hasBall, c.stolen);
    }
    // One of the four cases succeeds, so the failed attempts must leave no trace here.
    EXPECT_EQ(Stats::Match().numSteals, 1);
}

TEST_F(BallCatcherTest, ABallAtTheFeetIsPickedUpUnlessItHasScored) {
    for (const bool scored : {true, false}) {
        drill->Stage(*computer, 12, 8);
        computer->Reset();
        game->ball = Scene::Instantiate(game->ballTemplate, user->stature->Position() + Vec2(0, 0.3f)).Get<Ball>();
        // It has been there a while, so there is no moment of entering.
        game->ball->didScore = true;
        Wait(1);
        // The ball already lies within reach when the flag changes, so the pick-up cannot depend
        // on it arriving. The pass that leaves the flag set must give no rebound.
        game->ball->didScore = scored;
        Wait(0.3);
        EXPECT_EQ(user->hasBall, !scored);
    }
    EXPECT_EQ(Stats::Match().numRebounds, 1);
}

}  // namespace
}  // namespace dunkora
