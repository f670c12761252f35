#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Box.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

struct UiTest : EngineTest {
    void Finger(TouchPhase phase, Vec2 onCanvas, int id = 0) {
        Input::Post(Touch{id, phase, Canvas::ToScreen()(onCanvas)});
    }
    void Swipe(Vec2 from, Vec2 to) {
        Frame();
        Finger(TouchPhase::Began, from);
        for (int i = 1; i <= 10; ++i) {
            Frame();
            Finger(TouchPhase::Held, glm::mix(from, to, static_cast<float>(i) / 10));
        }
        Finger(TouchPhase::Ended, to);
        Frame();
    }
    void Tap(Vec2 at) { Swipe(at, at); }
    static void MouseTo(Vec2 at) { Input::Post(MouseEvent{TouchPhase::Held, Canvas::ToScreen()(at)}); }
    void Click(Vec2 at) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Post(MouseEvent{phase, Canvas::ToScreen()(at)});
            Frame();
        }
    }
    Button& AddButton(Object& parent) {
        return parent.AddChild().Sized({200, 100}).Add<Button>([this] { ++clicks; });
    }
    static Bounds Extent(const Object& object) { return object.Place().transform(object.Rect()); }

    Object& canvas = Canvas::Create("Canvas");
    int clicks = 0;
};

TEST_F(UiTest, RectanglesKeepToTheirAnchorsWhenTheScreenChangesShape) {
    Object& bar = canvas.AddChild().Docked(Edge::Top, 80, {10, 5, 30, 0});
    const Object& corner = bar.AddChild().Sized({40, 20}).Anchored(Anchor::BottomRight, {-4, 2});
    engine.Resize(800, 600);
    EXPECT_EQ(Extent(bar), (Bounds{{-630, 395}, {610, 475}}));
    EXPECT_EQ(Extent(corner), (Bounds{{566, 397}, {606, 417}}));
}

TEST_F(UiTest, AButtonClicksAtScaleZeroButNotWhenLeftDisabledOrCovered) {
    Button& button = AddButton(canvas);
    Time::SetScale(0);
    Tap({90, 40});
    EXPECT_EQ(clicks, 1);

    Swipe({0, 0}, {300, 0});
    button.SetInteractable(false);
    Tap({0, 0});
    button.SetInteractable(true);
    Canvas::Create("Dialog", 1).Add<Box>(kClear);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AButtonMayLoadASceneWhileOtherPointersAreOnIt) {
    Scene::Register("Next", [] {});
    AddButton(canvas).onClick = [this] {
        ++clicks;
        Scene::Load("Next");
    };
    Input::Post(MouseEvent{TouchPhase::Held, Canvas::ToScreen().origin});
    // The button first shows under the mouse, and takes no press until it has settled.
    Wait(0.5);
    for (const int id : {0, 1, 2}) Finger(TouchPhase::Began, {}, id);
    for (const int id : {0, 1}) Finger(TouchPhase::Ended, {}, id);
    Wait(0.1);
    Finger(TouchPhase::Ended, {}, 2);
    Wait(0.1);
    EXPECT_EQ(Scene::Name(), "Next");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AButtonThatComesUnderAStillPointerIgnoresPressesForAMoment) {
    constexpr double kSettled = 0.45;
    const auto mouseTo = &UiTest::MouseTo;
    const auto click = [this](Vec2 at) { Click(at); };
    // A click there goes by at once, and is taken once the button has settled.
    const auto heldOffAWhile = [&](Vec2 at) {
        const int before = clicks;
        click(at);
        EXPECT_EQ(clicks, before);
        Wait(kSettled);
        click(at);
        EXPECT_EQ(clicks, before + 1);
    };
    Object& button = AddButton(canvas).object();

    // It appears under the mouse.
    button.SetActive(false);
    mouseTo({50, 0});
    Frame();
    button.SetActive(true);
    Frame();
    heldOffAWhile({50, 0});

    // A box over it closes by itself.
    Object& box = Canvas::Create("Box", 1);
    box.AddChild().Sized({400, 400}).Add<Button>();
    Wait(kSettled);
    box.SetActive(false);
    Frame();
    heldOffAWhile({50, 0});
    EXPECT_EQ(clicks, 2);

    // It appears where a finger was last lifted: taps there go by, and one elsewhere on it is taken.
    mouseTo({-1, -1});
    button.SetActive(false);
    Tap({-50, 0});
    button.SetActive(true);
    Frame();
    Tap({-50, 0});
    Tap({-40, 5});
    EXPECT_EQ(clicks, 2);
    Tap({90, 40});
    EXPECT_EQ(clicks, 3);
    Wait(kSettled);
    Tap({-50, 0});
    EXPECT_EQ(clicks, 4);

    // A pointer that goes to it may press at once.
    mouseTo({500, 0});
    Frame();
    click({60, 0});
    EXPECT_EQ(clicks, 5);

    // It goes away under the still mouse and comes back, as a drop button does between one person's taps: it is the
    // one they aimed at.
    button.SetActive(false);
    Frame();
    button.SetActive(true);
    Frame();
    click({60, 0});
    EXPECT_EQ(clicks, 6);
}

/// Shows an object in its update, as game code does, once asked.
struct Revealer : Component {
    Ref<Object> target;
    bool asked = false;

    void Update() override {
        if (std::exchange(asked, false)) target->SetActive(true);
    }
};

TEST_F(UiTest, AButtonThatAppearsInAFrameIsHeldOffWhetherOrNotThatFrameIsDrawn) {
    auto& revealer = canvas.Add<Revealer>();
    for (const bool drawn : {false, true}) {
        // A new one each time, for one that came back would be taken at once.
        Object& button = AddButton(canvas).object();
        button.SetActive(false);
        revealer.target = button;
        MouseTo({50, 0});
        Frame();
        // A picture without the button, which the frames after the next must not go by.
        engine.Screenshot();
        revealer.asked = true;
        Frame();
        if (drawn) engine.Screenshot();
        Click({50, 0});
        EXPECT_EQ(clicks, 0) << (drawn ? "drawn" : "not drawn");
        button.Destroy();
    }
}

TEST_F(UiTest, FramesThatAreNotDrawnFindWhatStopsPointersAfterItWentAndCameBack) {
    const auto settledClick = [this](Vec2 at) {
        Wait(0.45);
        Click(at);
    };
    Object& button = AddButton(canvas).object();
    Frame();
    // Hidden while something else is destroyed, then shown again.
    button.SetActive(false);
    Frame();
    canvas.AddChild().Destroy();
    Frame();
    button.SetActive(true);
    settledClick({50, 0});
    EXPECT_EQ(clicks, 1);

    // A cover over it that only later starts to stop pointers.
    auto& cover = canvas.AddChild().Sized({400, 400}).Add<Box>(kClear);
    cover.blocksPointer = false;
    settledClick({50, 0});
    EXPECT_EQ(clicks, 2);
    cover.blocksPointer = true;
    settledClick({50, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AButtonInTheWorldTakesATapThroughItsCamera) {
    const auto& camera = Scene::Create("Camera").Add<Camera>();
    Scene::Create("Sign").Sized({2, 1}).At({3, -2}).Add<Button>([this] { ++clicks; });
    for (const Vec2& at : {Vec2(3.5f, -2), Vec2(0, 0)}) {
        Frame();
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Post(Touch{0, phase, camera.WorldToScreen(at)});
            Frame();
        }
    }
    EXPECT_EQ(clicks, 1);
}

/// A button comes under a still pointer, or the pointer goes to it, and it is pressed at once.
struct GuardCase {
    const char* name;
    /// Makes the case and presses; whether the press was taken.
    bool (*pressAtOnce)(struct TapGuardTest&);
    bool taken;
};

void PrintTo(const GuardCase& guardCase, std::ostream* out) {
    *out << guardCase.name;
}

struct TapGuardTest : UiTest, testing::WithParamInterface<GuardCase> {
    // For the cases.
    using EngineTest::engine;
    using EngineTest::Frame;
    using EngineTest::Wait;

    /// Whether the press clicked anything.
    bool Takes(const std::function<void()>& press) {
        const int before = clicks;
        press();
        return clicks > before;
    }
    /// A button that shows under the still mouse once it is there.
    Button& AppearUnderMouse(Vec2 at) {
        Button& button = AddButton(canvas);
        button.object().SetActive(false);
        MouseTo(at);
        Frame();
        button.object().SetActive(true);
        Frame();
        return button;
    }
    /// Whether a click, or a finger's tap, at the spot is taken now.
    bool ClickTaken() {
        return Takes([&] { Click(kSpot); });
    }
    bool TapTaken() {
        return Takes([&] { Tap(kSpot); });
    }
    /// The mouse at the spot, long enough for whatever stands there to have settled.
    void RestMouse() {
        MouseTo(kSpot);
        Wait(kSettled);
    }
    /// A button that shows at the spot once a finger has been lifted there.
    void AppearWhereAFingerWasLifted() {
        Object& button = AddButton(canvas).object();
        button.SetActive(false);
        Tap(kSpot);
        button.SetActive(true);
        Frame();
    }
    /// Whether the second of two quick clicks on a switch at the spot is taken.
    bool SecondClickOnASwitch(bool paired) {
        AddSwitch(paired);
        RestMouse();
        Click(kSpot);
        return ClickTaken();
    }
    /// Two buttons in one place, each of which shows the other in its own place when clicked.
    void AddSwitch(bool paired) {
        Button& on = AddButton(canvas);
        Button& off = AddButton(canvas);
        for (auto [shown, hidden] : {std::pair(&on, &off), std::pair(&off, &on)})
            shown->onClick = [this, shown, hidden] {
                ++clicks;
                shown->object().SetActive(false);
                hidden->object().SetActive(true);
            };
        if (paired) Control::PairAsSwitch(on, off);
        off.object().SetActive(false);
    }

    static constexpr Vec2 kSpot{50, 0};
    static constexpr double kSettled = 0.45;
};

constexpr GuardCase kGuardCases[] = {
    {"AppearingUnderTheStillMouse",
     [](TapGuardTest& test) {
         test.AppearUnderMouse(test.kSpot);
         return test.ClickTaken();
     },
     false},
    {"UncoveredUnderTheStillMouse",
     [](TapGuardTest& test) {
         test.AddButton(test.canvas);
         Object& box = Canvas::Create("Box", 1);
         box.AddChild().Sized({400, 400}).Add<Button>();
         test.RestMouse();
         box.SetActive(false);
         test.Frame();
         return test.ClickTaken();
     },
     false},
    {"AppearingWhereAFingerWasLifted",
     [](TapGuardTest& test) {
         test.AppearWhereAFingerWasLifted();
         return test.TapTaken();
     },
     false},
    {"SettledAfterAMoment",
     [](TapGuardTest& test) {
         test.AppearUnderMouse(test.kSpot);
         test.Wait(test.kSettled);
         return test.ClickTaken();
     },
     true},
    {"SettledInOneSlowFrame",
     [](TapGuardTest& test) {
         test.AppearUnderMouse(test.kSpot);
         // A busy machine: the game's clock counts the frame as a tenth of a second, though half a second went by.
         test.engine.Frame(0.5);
         return test.ClickTaken();
     },
     true},
    {"TheMouseGoingToIt",
     [](TapGuardTest& test) {
         test.AddButton(test.canvas);
         test.MouseTo({500, 0});
         test.Frame();
         return test.ClickTaken();
     },
     true},
    {"AListScrollingItThere",
     [](TapGuardTest& test) {
         ScrollView& list = ScrollView::AddTo(test.canvas.AddChild().Sized({300, 300}), ScrollView::Axes::Vertical);
         list.Content().Add<Layout>(Layout::Flow::Column).fitSize = true;
         for (int i = 0; i < 20; ++i) test.AddButton(list.Content());
         test.RestMouse();
         const Control* before = Pointers::ControlAt(Canvas::ToScreen()(test.kSpot));
         list.SetNormalizedPosition({0, 0.5f});
         test.Frame();
         EXPECT_NE(Pointers::ControlAt(Canvas::ToScreen()(test.kSpot)), before);
         return test.ClickTaken();
     },
     true},
    {"ComingBackWhereItStood",
     [](TapGuardTest& test) {
         Object& button = test.AddButton(test.canvas).object();
         test.RestMouse();
         button.SetActive(false);
         test.Frame();
         button.SetActive(true);
         test.Frame();
         return test.ClickTaken();
     },
     true},
    {"TheOtherHalfOfASwitch", [](TapGuardTest& test) { return test.SecondClickOnASwitch(/*paired=*/true); }, true},
    {"AnUnpairedButtonInTheClickedOnesPlace",
     [](TapGuardTest& test) { return test.SecondClickOnASwitch(/*paired=*/false); }, false},
    // Each pointer guards its own kind: on a touch screen with a mouse, the idle cursor says nothing of a finger's aim.
    {"AFingerUnderTheStillMouse",
     [](TapGuardTest& test) {
         test.AppearUnderMouse(test.kSpot);
         return test.TapTaken();
     },
     true},
    {"TheMouseWhereAFingerWasLifted",
     [](TapGuardTest& test) {
         test.AppearWhereAFingerWasLifted();
         return test.ClickTaken();
     },
     true},
};

TEST_P(TapGuardTest, APressAtOnceIsTakenOnlyWhereNothingCameUnderAStillPointer) {
    EXPECT_EQ(GetParam().pressAtOnce(*this), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapGuardTest, testing::ValuesIn(kGuardCases),
                         [](const testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

TEST_F(UiTest, AListScrollsByDragInertiaAndWheelAndHidesWhatIsOutsideIt) {
    ScrollView& list = ScrollView::AddTo(canvas.AddChild().Sized({300, 300}), ScrollView::Axes::Vertical);
    list.Content().Add<Layout>(Layout::Flow::Column).fitSize = true;
    for (int i = 0; i < 20; ++i) AddButton(list.Content());
    Tap({0, 100});
    Tap({0, -200});
    EXPECT_EQ(clicks, 1);

    Swipe({0, -100}, {0, 100});
    const float released = list.Offset().y;
    Wait(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(released, 150);
    EXPECT_GT(list.Offset().y, released + 100);

    Input::Post(MouseEvent{TouchPhase::Held, Canvas::ToScreen().origin});
    Input::Post(WheelEvent{{0, -100}});
    Frame();
    EXPECT_EQ(list.Offset().y, 1700);
    Swipe({0, -100}, {0, 100});
    Wait(2);
    EXPECT_EQ(list.NormalizedPosition().y, 0);
    EXPECT_EQ(list.Offset().y, 1700);
}

TEST_F(UiTest, AFieldCountsCharactersAndCommitsOnAPressElsewhere) {
    auto& field = canvas.AddChild().Sized({300, 60}).Add<InputField>();
    field.label = field.object().AddChild().Stretched().Add<Text>();
    field.maxLength = 3;
    field.SetValue("old");
    std::string committed;
    field.onCommit = [&](const std::string& value) { committed = value; };
    Tap({0, 0});
    Input::Post(TextEvent{"ёжики\b!"});
    Tap({500, 0});
    EXPECT_EQ(committed, "ёж!");
}

TEST_F(UiTest, TextWrapsAndShrinksIntoItsRectangle) {
    auto& text = canvas.AddChild().Sized({200, 80}).Add<Text>();
    text.size = 40;
    text.SetText("A sentence far too long for so small a label");
    const float onOneLine = text.DrawnSize();
    EXPECT_NEAR(text.Extent().x, 200, 0.1f);
    text.wrap = true;
    EXPECT_GT(text.DrawnSize(), 1.5f * onOneLine);
    EXPECT_LE(text.Extent().x, 200.1f);
    EXPECT_LE(text.Extent().y, 80.1f);
}

TEST_F(UiTest, AnUnknownTermShowsAsItStandsAndIsReported) {
    auto& text = canvas.AddChild().Add<Text>();
    text.SetTerm(Term{"NO SUCH {THING}"});
    text.SetModifier([](std::string& shown) { shown += "!"; });
    Frame();
    EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(text.Shown(), "NO SUCH {THING}!");
}

}  // namespace
}  // namespace dunkora
