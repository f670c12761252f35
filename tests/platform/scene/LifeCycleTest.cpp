/*
 * Records the order in which components receive their callbacks and checks how routines wait and
 * end. Witness writes each callback into the journal, and Take hands over the lines so far and
 * empties it, so every comparison covers only what happened since the last one. Actor supplies the
 * routines, which count through a shared pointer, so that the test can still read the count after
 * the actor is gone.
 */
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes each callback into a shared journal.
struct Witness : Component {
    Witness(std::vector<std::string>& lines, std::string label, int order = 0)
        : journal(lines), name(std::move(label)), updateOrder(order) {
        Listen("Ping", [this](int number) { Note("ping " + std::to_string(number)); });
    }

    // The peer is set after the component has been added, so "wired" appears only if Awake waits
    // until the scene is fully built.
    void Awake() override { Note(peer ? "awake, wired" : "awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int UpdateOrder() const override { return updateOrder; }
    void Note(const std::string& what) { journal.push_back(name + " " + what); }

    std::vector<std::string>& journal;
    std::string name;
    int updateOrder;
    Ref<Witness> peer;
};

/// First among the bases, so that it outlasts the engine and its last callbacks.
struct Journal {
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

struct LifeCycleTest : Journal, EngineTest {};

TEST_F(LifeCycleTest, ASceneIsWiredBeforeAnythingWakesAndUpdatesByOrder) {
    Scene::Register("Court", [&] {
        auto& player = Scene::Create("Player").Add<Witness>(journal, "player");
        // Created second but ordered first: pad wakes after player, then starts and updates before
        // it.
        player.peer = Scene::Instantiate([&](Object& o) { o.Add<Witness>(journal, "pad", -1); }).Get<Witness>();
    });
    Scene::Load("Court");
    Frame();
    // Waking and enabling go object by object, while Start follows the update order. The frame
    // that loads the scene brings no Update yet.
    EXPECT_THAT(Take(), ElementsAre("player awake, wired", "player enable", "pad awake", "pad enable", "pad start",
                                    "player start"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("pad update", "player update"));
}

TEST_F(LifeCycleTest, AnInactiveObjectGetsNothingAndWakesTheMomentItIsActivated) {
    Object& parent = Scene::Create("Parent");
    parent.SetActive(false);
    Object& child = parent.AddChild("Child");
    child.tag = "Tagged";
    child.Add<Witness>(journal, "child");
    Frame();
    // Lost, not saved up: only ping 2 appears once the object is active.
    child.SendMessage("Ping", 1);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(Scene::Find("Child"), nullptr);
    EXPECT_THAT(Scene::FindTagged("Tagged"), IsEmpty());

    // Awake and OnEnable run inside this call, so the message right after it is heard before
    // Start.
    parent.SetActive(true);
    child.SendMessage("Ping", 2);
    EXPECT_THAT(Take(), ElementsAre("child awake", "child enable", "child ping 2"));
    Frame();
    parent.SetActive(false);
    // Going off and on again brings only disable and enable; Awake and Start are not repeated.
    parent.SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("child start", "child update", "child disable", "child enable", "child update"));
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    Object& parent = Scene::Create("Parent");
    const Ref<Witness> child = parent.AddChild().Add<Witness>(journal, "child");
    Frame();
    Take();
    parent.Destroy();
    // The child is marked directly and also through its parent, which is marked twice, yet the
    // journal shows a single disable and a single destroy.
    child->object().Destroy();
    parent.Destroy();
    EXPECT_TRUE(child);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("child update", "child disable", "child destroy"));
    EXPECT_FALSE(child);
    // Using an emptied Ref throws, so the call never reaches the dead component.
    EXPECT_THROW(child->Note("too late"), EngineError);
}

TEST_F(LifeCycleTest, OnlyKeptObjectsSurviveASceneLoad) {
    const Ref<Object> kept = Scene::Create("Kept");
    const Ref<Object> passing = Scene::Create("Passing");
    kept->KeepAcrossScenes();
    Scene::Register("Next", [] {});
    Scene::Load("Next");
    Frame();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(passing);
}

TEST_F(LifeCycleTest, AFaultInOneComponentIsLoggedAndTheFrameGoesOn) {
    struct Careless : Component {
        // The Ref is empty, so this throws in each Update. The error must be logged and must not
        // keep the other component from its turn.
        void Update() override { missing->SetActive(true); }
        Ref<Object> missing;
    };
    Scene::Create("Careless").Add<Careless>();
    Scene::Create("Other").Add<Witness>(journal, "other");
    Frame();
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Careless")));
    EXPECT_EQ(Take().back(), "other update");
}

struct Actor : Component {
    Routine Count(std::shared_ptr<int> count, Wait wait) {
        // Waits first and counts after, without an end of its own. It stops only when its handle
        // or its owner stops it.
        for (;; ++*count) co_await wait;
    }
    Routine HideSelf(std::shared_ptr<int> count) {
        co_await NextFrame();
        // Switching the object off does not cut the routine short here. It runs on to the next
        // co_await and is not resumed from there, even though the object is active again, so the
        // count stays at 1.
        object().SetActive(false);
        object().SetActive(true);
        ++*count;
        co_await NextFrame();
        ++*count;
    }
};

struct RoutineTest : EngineTest {
    Actor& actor = Scene::Create("Actor").Add<Actor>();
    std::shared_ptr<int> count = std::make_shared<int>();
};

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndUnscaledOnesDoNot) {
    const auto unscaled = std::make_shared<int>();
    actor.StartRoutine(actor.Count(count, Seconds(0.5)));
    actor.StartRoutine(actor.Count(unscaled, UnscaledSeconds(0.5)));
    Time::SetScale(0);
    Wait(1);
    Time::SetScale(2);
    Wait(1);
    // Scaled time passes 0 s in the first second and 2 s in the second, which makes four waits of
    // 0.5. Unscaled time passes 2 s in all, also four.
    EXPECT_EQ(*count, 4);
    EXPECT_EQ(*unscaled, 4);
}

TEST_F(RoutineTest, EndsAndFreesItsFrameWhenItsOwnerDiesMidWait) {
    const RoutineHandle handle = actor.StartRoutine(actor.Count(count, Seconds(0.5)));
    Wait(0.25);
    actor.object().Destroy();
    Wait(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(*count, 0);
    // The routine's frame held a copy of the pointer. A count of 1 means that only the fixture's
    // own is left and the frame has been freed.
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(RoutineTest, OneThatDeactivatesItsOwnObjectRunsOnlyToItsNextWait) {
    actor.StartRoutine(actor.HideSelf(count));
    Wait(1);
    EXPECT_EQ(*count, 1);
}

TEST_F(RoutineTest, ARepeatingCallDoesNotDriftAndALongFrameIsClamped) {
    // At 37 frames a second 0.1 s is 3.7 frames. Timing each call from the frame of the last would
    // stretch the gap to 4 frames and give about 925 calls in 100 s instead of 1000.
    framesPerSecond = 37;
    RoutineHandle handle = actor.InvokeRepeating(0.1, 0.1, [this] { ++*count; });
    Wait(100);
    EXPECT_EQ(*count, 1000);
    handle.Stop();
    // One frame of 60 s moves game time on by no more than kLongestFrame, while real time takes
    // all of it: 100 + 60 = 160.
    engine.Frame(60);
    EXPECT_EQ(*count, 1000);
    EXPECT_NEAR(Time::Now(), 100 + Time::kLongestFrame, 1e-6);
    EXPECT_NEAR(Time::RealSinceLaunch(), 160, 1e-6);
}

}  // namespace
}  // namespace dunkora
