#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Box.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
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
    const auto mouseTo = [](Vec2 at) { Input::Post(MouseEvent{TouchPhase::Held, Canvas::ToScreen()(at)}); };
    const auto click = [this](Vec2 at) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Post(MouseEvent{phase, Canvas::ToScreen()(at)});
            Frame();
        }
    };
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
