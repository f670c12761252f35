/*
 * Plays shots from windup to landing and checks what the ball, the score and the match statistics
 * make of them. Stage sets the distance to the hoop and optionally a defender, Press and Release
 * or JumpShot produce the shot, and AwaitShot hands back the ball once it is in play. Results are
 * read from the shared game object and from Stats::Match().
 */
#include "core/model/Stats.h"
#include "match/court/Ball.h"
#include "match/court/Court.h"
#include "match/hud/GameScore.h"
#include "match/player/Shooter.h"
#include "platform/physics/RigidBody.h"
#include "support/DrillTest.h"

namespace dunkora {
namespace {

class ShootingTest : public DrillTest {
protected:
    /// Too late for a fake, but before the ball may leave the hand.
    void ReleaseJustAfterTheWindup(PlayerController& shooter) {
        drill->Press(shooter);
        // Waiting on the windup timer instead of a fixed time keeps the release just past 0.4 s. A
        // failed ASSERT leaves this helper alone, and the calling test carries on.
        ASSERT_TRUE(RunUntil([&] { return shooter.jumpShotWindupTimer > 0.4f; }, 1));
        drill->Release(shooter);
        ASSERT_TRUE(shooter.hasBall);
    }
};

TEST_F(ShootingTest, AWindupMakesOneBallHoweverOftenItIsReleased) {
    drill->Stage(*user, 7);
    ReleaseJustAfterTheWindup(*user);
    drill->Release(*user);
    Wait(0.4);
    EXPECT_EQ(Stats::Match().numShots, 1);
    EXPECT_EQ(game->numConsecutiveEarlyReleases, 1);
}

TEST_F(ShootingTest, APendingShotIsDroppedWhenTheBallIsStolen) {
    drill->Stage(*computer, 7);
    ReleaseJustAfterTheWindup(*computer);
    computer->BallStolen();
    Wait(0.4);
    EXPECT_FALSE(game->ball);
}

TEST_F(ShootingTest, TheFrontToeDecidesAThree) {
    // The toe's offset grows with the player's stature, so it is scaled before it is taken off the
    // staged distance. That puts the toe itself at 9.37 or 9.43, just inside and just outside the
    // line, wherever the hands are.
    const float toeBehindHands = (court::kShootingPoint.x - court::kFrontToe.x) * user->stature->LocalScale().x;
    for (const auto& [toeDistance, three] : {std::pair(9.37f, false), std::pair(9.43f, true)}) {
        drill->Stage(*user, toeDistance - toeBehindHands);
        drill->JumpShot(*user, 0);
        drill->AwaitShot();
        EXPECT_EQ(game->IsShooting3PT(), three);
    }
}

TEST_F(ShootingTest, ALayupHeldToTheFloorLeavesWithoutASecondJump) {
    drill->Stage(*user, 1);
    drill->Press(*user);
    drill->AwaitShot();
    Wait(0.2);
    EXPECT_TRUE(user->grounded);
}

TEST_F(ShootingTest, ADunkerScoresHangsOnTheRimAndComesDownAtEitherEnd) {
    for (PlayerController* dunker : {user.Get(), computer.Get()}) {
        drill->Stage(*dunker, 7);
        drill->RunTo(*dunker, 3.2f);
        drill->Press(*dunker);
        EXPECT_TRUE(drill->AwaitShot().wasDunked);
        Wait(0.65);
        // 0.65 s after the dunk the player still hangs within 0.8 of the hoop; another 0.8 s later
        // the feet must be down.
        EXPECT_LT(glm::distance(dunker->shooter->object().Position(), dunker->shooter->hoop), 0.8f);
        Wait(0.8);
        EXPECT_TRUE(dunker->grounded);
        EXPECT_EQ(dunker->isPlayer2 ? game->score->player2Score : game->score->player1Score, 2);
    }
}

// The perfect dunk's leap is the highest, and its hand comes down on the far side of the ring.
TEST_F(ShootingTest, EveryTakeOffOfAPerfectDunkIsDunked) {
    // Steps through fifteen take-off points from 3.72 to 4.14. The run starts 2.5 units farther
    // out, so the dunker arrives at speed.
    for (float takeOff = 3.72f; takeOff < 4.15f; takeOff += 0.03f) {
        drill->Stage(*user, takeOff + 2.5f);
        drill->RunTo(*user, takeOff);
        drill->Press(*user);
        EXPECT_TRUE(drill->AwaitShot().wasDunked) << "from " << user->DistanceToHoop();
    }
}

TEST_F(ShootingTest, OnlyADefenderInTheAirBlocks) {
    for (const bool jumps : {false, true}) {
        drill->Stage(*user, 7, 0.8f);
        drill->Press(*user);
        Wait(0.35);
        // The defender stands in the same place both times, so leaving the floor is what makes the
        // difference. A blocked ball is recognised by its flight back, with a negative x velocity.
        if (jumps) drill->Press(*computer);
        drill->JumpShot(*user, 0);
        const Ref<Ball> ball = drill->AwaitShot();
        Wait(0.2);
        EXPECT_EQ(ball->wasBlocked, jumps);
        EXPECT_EQ(ball->rb->Velocity().x < 0, jumps);
    }
    EXPECT_EQ(Stats::Match().numBlocks, 0) << "the computer's blocks are not the user's";
}

TEST_F(ShootingTest, ALowShotIntoTheDefendersBodyIsCaughtAndCountsAsABlock) {
    drill->Stage(*computer, 7, 1.1f);
    drill->Press(*computer);
    Wait(0.3);
    drill->Press(*user);
    drill->JumpShot(*computer, -4);
    Wait(0.2);
    EXPECT_TRUE(user->hasBall);
    EXPECT_EQ(Stats::Match().numBlocks, 1);
    EXPECT_EQ(Stats::Match().numRebounds, 0);
}

}  // namespace
}  // namespace dunkora
