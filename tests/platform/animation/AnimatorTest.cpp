/*
 * Runs an Animator over a small door graph and reads the results from the objects it moves. The
 * fixture builds the door, hands the graph over as parsed JSON and steps the engine in frames of
 * 0.05 s, so that an expected angle can be worked out from the number of frames. The last tests
 * give malformed graphs straight to AnimationGraph and load the ones in the data folder.
 */
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Data.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

constexpr char kDoor[] = R"({
    "parameters": {"Locked": false, "Wind": 0},
    "triggers": ["Open"],
    "states": {
        "Shut": {},
        "Opening": {"tracks": [
            {"target": "Leaf", "property": "rotation", "keys": [[0, 0], [1, 80, "InQuad"]]},
            {"target": "Leaf", "property": "offset", "keys": [[0, [2, 0]]]},
            {"target": "Lamp", "property": "active", "keys": [[0, true], [0.75, false]]}]},
        "Rattling": {"loop": true, "speed": 0, "speedParameter": "Wind", "speedGain": 0.1, "tracks": [
            {"target": "Leaf", "property": "rotation", "keys": [[0, 0], [1, 10]]}]}},
    "transitions": [
        {"from": "*", "to": "Opening", "when": ["Open", "!Locked"]},
        {"from": "*", "to": "Rattling", "when": ["Wind > 5"]},
        {"from": "Opening", "to": "Shut", "exitTime": 1, "fade": 1}]
})";

struct AnimatorTest : EngineTest {
    // Members are built before this body runs, so the frame of no length already finds the door
    // and its animator.
    AnimatorTest() { engine.Frame(0); }

    Object& door = Scene::Create("Door");
    Object& leaf = door.AddChild("Hinge").AddChild("Leaf").At({1, 5});
    Object& lamp = door.AddChild("Lamp");
    Animator& animator = door.Add<Animator>(*Data::Parse(kDoor));

    void Play(int twentieths) {
        for (int i = 0; i < twentieths; ++i) engine.Frame(0.05);
    }
};

TEST_F(AnimatorTest, PlaysAClipThenFadesBackToTheLayout) {
    animator.SetTrigger("Open");
    Play(10);
    // Half a second into the clip, InQuad gives 80 * 0.5 * 0.5 = 20, and the offset (2, 0) is
    // added to the layout's (1, 5).
    EXPECT_NEAR(leaf.LocalRotation(), 20, 0.01);
    EXPECT_EQ(leaf.LocalPosition(), Vec2(3, 5));
    EXPECT_TRUE(lamp.IsActive());
    Play(8);
    EXPECT_FALSE(lamp.IsActive());

    Play(12);
    EXPECT_EQ(animator.CurrentState(), "Shut");
    // At 1.5 s the clip is over and the fade half done. The tolerance allows for one frame of
    // fading, 80 / 20 = 4 degrees.
    EXPECT_NEAR(leaf.LocalRotation(), 40, 4.1);
    Play(12);
    EXPECT_EQ(leaf.LocalRotation(), 0);
    EXPECT_EQ(leaf.LocalPosition(), Vec2(1, 5));
    EXPECT_TRUE(lamp.IsActive());
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionUnlessReset) {
    // The round with the reset goes first because it leaves the door Shut for the second, which
    // ends in Opening, where the rest of the test goes on.
    for (const bool reset : {true, false}) {
        animator.SetBool("Locked", true);
        animator.SetTrigger("Open");
        Play(5);
        EXPECT_EQ(animator.CurrentState(), "Shut");
        if (reset) animator.ResetTrigger("Open");
        animator.SetBool("Locked", false);
        Play(1);
        EXPECT_EQ(animator.CurrentState(), reset ? "Shut" : "Opening");
    }

    Play(9);
    animator.SetTrigger("Open");
    Play(1);
    EXPECT_LT(leaf.LocalRotation(), 1) << "a second trigger restarts the clip";
}

TEST_F(AnimatorTest, ALoopRunsAtItsParametersPaceAndStandsStillInAPause) {
    // The speed is 0 + 20 * 0.1 = 2, so 0.65 s plays 1.3 s of a one-second loop and lands at 0.3,
    // which is 3 degrees.
    animator.SetFloat("Wind", 20);
    Play(13);
    EXPECT_NEAR(leaf.LocalRotation(), 3, 0.01);

    Time::SetScale(0);
    Play(2);
    EXPECT_NEAR(leaf.LocalRotation(), 3, 0.01);
    animator.unscaledTime = true;
    Play(2);
    EXPECT_NEAR(leaf.LocalRotation(), 5, 0.01);
}

TEST_F(AnimatorTest, SwitchedOffItRestoresTheLayoutAndStartsOver) {
    animator.Play("Opening", 0.5f);
    EXPECT_NEAR(leaf.LocalRotation(), 20, 0.01);
    // A trigger still pending when the animator is switched off is dropped; otherwise the unlocked
    // door would open once it is enabled again.
    animator.SetTrigger("Open");
    animator.SetEnabled(false);
    EXPECT_EQ(leaf.LocalRotation(), 0);

    animator.SetEnabled(true);
    Play(1);
    EXPECT_EQ(animator.CurrentState(), "Shut");
}

TEST_F(AnimatorTest, RefusesWhatItCannotUnderstand) {
    EXPECT_THROW(animator.SetTrigger("Slam"), EngineError);
    // In order: no states, an unknown state to go to, an undeclared parameter, a condition that
    // does not parse, an unknown property, keys out of time order and an unknown easing.
    for (const char* json : {
             R"({"states": {}})",
             R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "B"}]})",
             R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": ["X"]}]})",
             R"({"parameters": {"X": 0}, "states": {"A": {}},
                 "transitions": [{"from": "A", "to": "A", "when": ["X = 1"]}]})",
             R"({"states": {"A": {"tracks": [{"property": "spin", "keys": [[0, 1]]}]}}})",
             R"({"states": {"A": {"tracks": [{"property": "x", "keys": [[1, 1], [0, 1]]}]}}})",
             R"({"states": {"A": {"tracks": [{"property": "x", "keys": [[0, 1, "Wobbly"]]}]}}})",
         })
        EXPECT_THROW(AnimationGraph{*Data::Parse(json)}, EngineError) << json;
}

TEST_F(AnimatorTest, EveryShippedGraphLoads) {
    for (const auto& file : std::filesystem::directory_iterator(Assets::Path("data/animation")))
        EXPECT_NO_THROW(AnimationGraph::Load(file.path().stem().string())) << file;
}

}  // namespace
}  // namespace dunkora
