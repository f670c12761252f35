/*
 * Throws balls at the hoops with real physics and checks what they score, and that a stuck ball
 * comes back into play. Both tests start from `Throw`, which stages a drill and then puts a ball
 * of its own into the game.
 */
#include "match/court/Ball.h"
#include "match/hud/GameScore.h"
#include "platform/physics/RigidBody.h"
#include "support/DrillTest.h"

namespace dunkora {
namespace {

class BasketTest : public DrillTest {
protected:
    Ball& Throw(Vec2 from, Vec2 velocity) {
        drill->Stage(*user, 9);
        user->Reset();
        // An inactive user cannot catch the ball on its way.
        user->object().SetActive(false);
        game->ball = Scene::Instantiate(game->ballTemplate, from).Get<Ball>();
        game->ball->rb->SetVelocity(velocity);
        return *game->ball;
    }
};

TEST_F(BasketTest, CountsOnlyABallThatDropsThroughTheRing) {
    const struct {
        const char* what;
        Vec2 from;
        Vec2 velocity;
        int left;
        int right;
    } cases[] = {
        {"a swish", {6.15f, 4}, {}, 2, 0},
        {"a swish at the other end", {-6.15f, 4}, {}, 0, 2},
        {"a very fast ball", {6.15f, 6}, {0, -30}, 2, 0},
        {"only just over the ring", {6.15f, 1.6f}, {}, 2, 0},
        {"in front of the rim", {5.25f, 4}, {}, 0, 0},
        {"up into the net and down again", {6.15f, 0}, {0, 9}, 0, 0},
        {"on top of the board", {6.98f, 4}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        const Ref<Ball> ball = Throw(c.from, c.velocity);
        // Misses must fall this far too, so the score is read when the ball is well past the ring.
        EXPECT_TRUE(RunUntil([&] { return ball->object().Position().y < -1; }, 3)) << c.what;
        EXPECT_EQ(game->score->player1Score, c.left) << c.what;
        EXPECT_EQ(game->score->player2Score, c.right) << c.what;
    }
}

TEST_F(BasketTest, ALodgedBallIsDroppedAtMidCourt) {
    Ball& ball = Throw({7.5f, 3}, {});
    // A kinematic body ignores gravity, so the ball hangs where it is. The rescue must come
    // between 19.9 and 20.1 seconds.
    ball.rb->SetType(BodyType::Kinematic);
    Wait(19.9);
    EXPECT_EQ(ball.object().Position().x, 7.5f);
    Wait(0.2);
    EXPECT_EQ(ball.object().Position(), Vec2(0, 4));
}

}  // namespace
}  // namespace dunkora
