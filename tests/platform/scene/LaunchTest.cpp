/*
 * Checks what must hold from one launch of the engine to the next, and how key events reach frames
 * and fixed steps. Events are posted before any frame runs, and KeyCounter then tallies in Update
 * and FixedUpdate how often the key was seen.
 */
#include "platform/input/Input.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

TEST(Launch, ASecondOneStartsAfreshAndItsSeedDecidesTheDraws) {
    struct Counter {
        int launches = 0;
    };
    const auto play = [](std::uint64_t seed) {
        // The engine lives until play returns, so one launch is over before the next begins. A
        // counter carried over from an earlier launch would read 2 here.
        const Engine engine({.seed = seed});
        EXPECT_EQ(++PerLaunch<Counter>().launches, 1);
        // A braced list is evaluated from left to right, so the draws are made in a fixed order.
        return std::vector{Random::Int(0, 1'000'000), Random::Int(-5, 5), Random::Int(0, 1'000'000)};
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

struct KeyCounter : Component {
    void FixedUpdate() override {
        stepPresses += Input::KeyPressed(Key::Escape);
        stepReleases += Input::KeyReleased(Key::Escape);
    }
    void Update() override { framePresses += Input::KeyPressed(Key::Escape); }

    int stepPresses = 0;
    int stepReleases = 0;
    int framePresses = 0;
};

using KeyTest = EngineTest;

TEST_F(KeyTest, APressIsSeenByOneFrameAndOneStepAtAnyFrameRate) {
    for (const int rate : {12, 60, 500}) {
        framesPerSecond = rate;
        // Counters from earlier rounds stay in the scene, but each round reads only its own.
        const auto& counter = Scene::Create("Counter").Add<KeyCounter>();
        Input::Post(KeyEvent{Key::Escape, true});
        // Released before any frame has run, yet both events must still be seen, whether a frame
        // holds several steps or none.
        Input::Post(KeyEvent{Key::Escape, false});
        Wait(0.5);
        EXPECT_EQ(std::tuple(counter.framePresses, counter.stepPresses, counter.stepReleases), std::tuple(1, 1, 1))
            << rate;
    }
}

TEST_F(KeyTest, APressWhileTimeStandsStillDoesNotReachALaterStep) {
    const auto& counter = Scene::Create("Counter").Add<KeyCounter>();
    Time::SetScale(0);
    Input::Post(KeyEvent{Key::Escape, true});
    // A frame at scale zero runs no step. The press is used up by this frame and not saved for the
    // first step after time moves again.
    Frame();
    Time::SetScale(1);
    Wait(0.5);
    EXPECT_EQ(counter.framePresses, 1);
    EXPECT_EQ(counter.stepPresses, 0);
}

}  // namespace
}  // namespace dunkora
