/*
 * Checks tweens by the values they leave on an object after a set time: which one holds a
 * property, which clock it follows and when it ends.
 */
#include "platform/animation/Tween.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

struct TweenTest : EngineTest {
    Object& object = Scene::Create("Card");
};

TEST_F(TweenTest, ALaterTweenTakesOverItsPropertyAndEndsExactly) {
    int finished = 0;
    Tween::Move(object, {10, 0}, 2).Then([&] { finished += 1; });
    // It takes the position over at 1 s, so the first tween never finishes and its Then adds
    // nothing: 10, not 11.
    Tween::Move(object, {0, 4}, 0.5f).After(1).With(Ease::OutBack).Then([&] { finished += 10; });
    Wait(0.5);
    EXPECT_NEAR(object.Position().x, 2.5f, 1e-3);
    Wait(2);
    EXPECT_EQ(object.Position(), Vec2(0, 4));
    EXPECT_EQ(finished, 10);
}

TEST_F(TweenTest, OnlyAnUnscaledOneRunsAtScaleZeroAndALoopEndsWithItsObject) {
    Time::SetScale(0);
    Tween::Fade(object, 0, 1);
    // In 1.75 s it goes from 1 to 3 and three quarters of the way back: 3 - 1.5 = 1.5.
    Tween::Scale(object, {3, 3}, 1).PingPong().Unscaled();
    Wait(1.75);
    EXPECT_EQ(object.alpha, 1);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-3);

    int calls = 0;
    Tween::Value(object, 0, 1, 1, [&](float) { ++calls; }).Loop().Unscaled();
    object.Destroy();
    Wait(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace dunkora
