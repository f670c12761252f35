/*
 * Drops a ball on a floor and checks contacts, forces and drawn positions after a set time. Feeler
 * counts the callbacks on the ball's side, and its onHit lets a test act from inside a contact.
 * The ball begins at height 2 with nothing under it but the floor, so a test that removes or
 * refuses that contact can tell by how far the ball has fallen.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

const Layer kFloor{"TestFloor"};
const Layer kGhost{"TestGhost"};
const Layer kOther{"TestOther"};

// Collisions and triggers share the two counters, so a ball resting on the floor inside a trigger
// zone has entered twice.
struct Feeler : Component {
    void OnCollisionEnter(Collider& other) override {
        ++enters;
        if (onHit) onHit(other);
    }
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnCollisionExit(Collider&) override { ++exits; }
    void OnTriggerExit(Collider&) override { ++exits; }

    int enters = 0;
    int exits = 0;
    std::function<void(Collider&)> onHit;
};

/// A ball above a floor whose top is at 0.
struct PhysicsTest : EngineTest {
    PhysicsTest() {
        floor.object().layer = kFloor;
        ball.Add<Collider>(Shape::Circle(0.5f));
    }

    // Two units high about y = -1, so it covers -2 to 0.
    Collider& floor = Scene::Create("Floor").Add<Collider>(Shape::Rectangle({20, 2}, {0, -1}));
    Object& ball = Scene::Create("Ball").At({0, 2});
    RigidBody& body = ball.Add<RigidBody>();
    Feeler& feeler = ball.Add<Feeler>();
};

TEST_F(PhysicsTest, AContactGoesOnThroughReLayeringAndResizingUntilTheLayersStopMeeting) {
    Collider& zone = Scene::Create("Zone").Add<Collider>(Shape::Rectangle({2, 2}), Collider::Trigger);
    Physics::SetLayerMeetsOnly(kGhost, {});
    Wait(2);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.03f);
    EXPECT_EQ(feeler.enters, 2);
    EXPECT_EQ(Physics::OverlapCircle({0, 0.1f}, 0.2f, {kFloor}), &floor);
    // The circle reaches down to 0.3 - 0.2 = 0.1 and misses the floor; the one before reached -0.1
    // and touched it.
    EXPECT_EQ(Physics::OverlapCircle({0, 0.3f}, 0.2f, {kFloor}), nullptr);

    // The new layer still meets the floor and the zone. None of these three changes may end a
    // contact and begin it again, which would show up as extra enters and exits.
    ball.layer = kOther;
    ball.SetLocalScale(1.05f);
    zone.shape = Shape::Rectangle({3, 3});
    Wait(1);
    EXPECT_EQ(std::pair(feeler.enters, feeler.exits), std::pair(2, 0));

    // This layer meets nothing, so both contacts end and the ball drops through the floor.
    ball.layer = kGhost;
    Wait(1);
    EXPECT_EQ(feeler.exits, 2);
    EXPECT_LT(ball.Position().y, -2);
}

TEST_F(PhysicsTest, AContactHandlerMayDestroyAndCreateAnything) {
    // A Ref empties itself when its object goes, whereas the fixture's plain reference to the ball
    // must not be used after the handler has destroyed it.
    const Ref<Object> first = ball;
    Ref<Object> second;
    feeler.onHit = [&](Collider& other) {
        ball.SetActive(false);
        ball.Destroy();
        other.object().Destroy();
        // The body sits on the parent and the collider on a child. With the floor destroyed too,
        // nothing stops the new object's fall.
        second = Scene::Instantiate([](Object& object) {
            object.Add<RigidBody>();
            object.AddChild().Add<Collider>(Shape::Circle(0.5f));
        });
    };
    Wait(2);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_LT(second->Position().y, -5);
}

TEST_F(PhysicsTest, ARefusedContactIsPassedThroughUnreported) {
    // Accepts only bodies on their way up, so the falling ball is refused.
    floor.accepts = [](const Collider& other) { return other.Body()->Velocity().y > 0; };
    Wait(2);
    EXPECT_LT(ball.Position().y, -3);
    EXPECT_EQ(feeler.enters, 0);
}

TEST_F(PhysicsTest, AForceActsForOneStepOnTheGivenMass) {
    body.gravityScale = 0;
    body.mass = 4;
    body.AddForce({200, 0});
    Wait(1);
    // The wait covers a whole second, but the force counts for a single step: an acceleration of
    // 200 / 4 = 50 times the length of that step.
    EXPECT_NEAR(body.Velocity().x, 200 / 4 * Time::kFixedStep, 1e-5);
}

TEST_F(PhysicsTest, BodiesAreDrawnSmoothlyBetweenStepsAndStandStillAtScaleZero) {
    framesPerSecond = 144;
    body.gravityScale = 0;
    body.SetVelocity({1, 0});
    Wait(0.1);
    for (int i = 0; i < 10; ++i) {
        const float before = ball.DrawnPosition().x;
        Frame();
        // Bodies move in fixed steps, yet the drawn position has to advance by an equal share in
        // each frame, whether or not a step fell into it.
        EXPECT_NEAR(ball.DrawnPosition().x - before, 1.f / 144, 1e-4);
    }
    Time::SetScale(0);
    // A position set by hand while time stands still must show as it is, not blended with the
    // place the body came from.
    ball.SetPosition({-5, 3});
    Wait(1);
    EXPECT_EQ(ball.DrawnPosition(), Vec2(-5, 3));
}

}  // namespace
}  // namespace dunkora
