/*
 * Posts touches, mouse clicks and key presses into a running match and checks two results: how the
 * players move, and how the on-screen controls look. The movement tests share one path, in which
 * `Try` sets up a play, holds the input, turns both players' velocities into an `Action` and lets
 * go. The look tests skip that path and read `Look()` soon after an input, because there the
 * appearance matters and not the motion. The remaining tests cover the swipe hint and the
 * tutorial's wording.
 */
#include "match/controls/GameControls.h"
#include "platform/render/Screen.h"
#include "support/MatchTest.h"

namespace dunkora {
namespace {

/// What an input makes each player do: -1 and +1 are directions.
enum Action { Left = -1, Nothing = 0, Right = 1, Jump = 2 };

class Controls : public MatchTest {
protected:
    using Actions = std::array<Action, 2>;

    /// Holds an input, by `set(true)` and `set(false)`, from a standing start.
    Actions Try(const std::function<void(bool)>& set) {
        Wait(1.2);
        game->NewPlay(false);
        UntilLive();
        // The ball must exist to be dereferenced here, so this follows UntilLive. With it gone,
        // neither player can catch it during the hold.
        game->ball->object().Destroy();
        set(true);
        Wait(0.3);
        // Read while the input is still held, since a player may slow down after `set(false)`. The
        // expected pairs rely on this order: controller 0, then controller 1.
        const Actions seen{Observe(game->Controller(0)), Observe(game->Controller(1))};
        set(false);
        return seen;
    }

    Actions Touching(Vec2 at) {
        return Try([&](bool down) { Finger(down ? TouchPhase::Began : TouchPhase::Ended, 0, at); });
    }

    Actions Clicking(Vec2 at) {
        return Try([&](bool down) {
            // `at` is a fraction of the screen, as `Finger` takes it; the mouse event carries
            // pixels, hence the multiplication.
            Input::Post(MouseEvent{down ? TouchPhase::Began : TouchPhase::Ended, at * Screen::Size()});
        });
    }

    Actions Holding(Key key) {
        return Try([&](bool down) { Input::Post(KeyEvent{key, down}); });
    }

private:
    static Action Observe(const PlayerController& player) {
        const Vec2 velocity = player.Velocity();
        // Height is tested first, so a jump that also drifts sideways counts as Jump.
        if (velocity.y > 1) return Jump;
        // Sideways speeds below 0.5 count as standing still: -0.4 gives Nothing, -0.5 gives Left
        // and 0.5 gives Right.
        return std::abs(velocity.x) < 0.5f ? Nothing : velocity.x < 0 ? Left : Right;
    }
};

TEST_F(Controls, OnePersonPlaysByTouchMouseOrKeys) {
    StartQuiet(Mode::Tournament);
    // The points lie close to the edges of the touch areas: x 0.19 moves left and 0.21 right, y
    // 0.45 still moves and 0.55 does not, y 0.68 jumps and 0.72 does nothing.
    const std::pair<Vec2, Action> places[] = {{{0.19f, 0.45f}, Left},  {{0.21f, 0.1f}, Right},
                                              {{0.49f, 0.45f}, Right}, {{0.3f, 0.55f}, Nothing},
                                              {{0.55f, 0.68f}, Jump},  {{0.7f, 0.72f}, Nothing}};
    for (const auto& [at, action] : places) {
        EXPECT_EQ(Touching(at), (Actions{action, Nothing})) << at.x << ", " << at.y;
        EXPECT_EQ(Clicking(at), (Actions{action, Nothing})) << at.x << ", " << at.y;
    }
    for (const auto& [key, action] :
         {std::pair{Key::Left, Left}, {Key::Right, Right}, {Key::Space, Jump}, {Key::Up, Jump}})
        EXPECT_EQ(Holding(key), (Actions{action, Nothing})) << Input::KeyLabel(key);
}

TEST_F(Controls, KeysQuietenThePadAndButtonAndATouchOrAClickBringsThemBack) {
    // What the thumb keys cover of the screen, in square pixels.
    const auto thumbsArea = [] {
        // Overlapping parts are counted twice, so the sum serves to compare two looks and is no
        // true area.
        float area = 0;
        for (const Bounds& part : DrawnAreas("Thumbs")) area += part.Size().x * part.Size().y;
        return area;
    };
    const auto click = [this](Vec2 at) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Post(MouseEvent{phase, at * Screen::Size()});
            Frame();
        }
    };
    for (const bool touchScreen : {false, true}) {
        SCOPED_TRACE(touchScreen ? "touch screen" : "no touch screen");
        // The old game is closed before the option changes, so that the next start opens one with
        // the new setting.
        Close();
        options.touchScreen = touchScreen;
        StartQuiet(Mode::Tournament);
        UntilLive();
        EXPECT_EQ(game->gameControls->Look(), touchScreen ? ControlsLook::Full : ControlsLook::Quiet);

        // The first test shows that this point moves nobody, so the touch can change the look
        // without steering.
        Finger(TouchPhase::Began, 0, {0.3f, 0.55f});
        Frame();
        Finger(TouchPhase::Ended, 0, {0.3f, 0.55f});
        Frame();
        EXPECT_EQ(game->gameControls->Look(), ControlsLook::Full);
        const float full = thumbsArea();
        EXPECT_EQ(IsTextVisible("SPACE"), !touchScreen) << "the keys are named in full only without a touch screen";

        PressKey(Key::Left);
        EXPECT_EQ(game->gameControls->Look(), ControlsLook::Quiet);
        EXPECT_LT(thumbsArea(), full / 2);
        EXPECT_TRUE(IsTextVisible("SPACE"));

        click({0.3f, 0.55f});
        EXPECT_EQ(game->gameControls->Look(), ControlsLook::Full);
        // Exact equality of floats is fair here: the same parts, summed in the same order, give
        // the same result.
        EXPECT_EQ(thumbsArea(), full);
    }
}

TEST_F(Controls, OnlyTheKeysThatPlayQuietenTheControls) {
    const auto key = [](const char* name) {
        const std::optional<Key> key = Input::KeyNamed(name);
        // ASSERT_TRUE cannot be used in a lambda that returns a value. An unknown name is reported
        // as a failure, and Escape stands in so that the test can go on.
        EXPECT_TRUE(key) << name;
        return key.value_or(Key::Escape);
    };
    const auto click = [this] {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            Input::Post(MouseEvent{phase, Vec2(0.3f, 0.55f) * Screen::Size()});
            Frame();
        }
    };
    StartQuiet(Mode::Tournament);
    UntilLive();
    click();
    ASSERT_EQ(game->gameControls->Look(), ControlsLook::Full);

    // The pause keys, and keys that the window or the desktop take, leave the controls as the mouse wants them.
    for (const Key other : {Key::Escape, Key::P}) {
        PressKey(other);
        EXPECT_EQ(game->gameControls->Look(), ControlsLook::Full) << Input::KeyLabel(other);
        // The key has opened the pause dialog, which must be closed before the next key is tried.
        Tap("UnpauseButton");
        Frame();
        EXPECT_EQ(game->gameControls->Look(), ControlsLook::Full) << Input::KeyLabel(other);
    }
    for (const Key other : {key("F11"), key("Left Alt"), key("Right Alt"), key("Tab"), key("Left Ctrl")}) {
        PressKey(other);
        EXPECT_EQ(game->gameControls->Look(), ControlsLook::Full) << Input::KeyLabel(other);
    }

    // Each key that moves or jumps, of the one person and of either of two, quietens them.
    for (const Key play : {Key::Left, Key::Right, Key::Space, Key::Up, Key::A, Key::D, Key::W, Key::Return}) {
        PressKey(play);
        EXPECT_EQ(game->gameControls->Look(), ControlsLook::Quiet) << Input::KeyLabel(play);
        // Back to Full, so that the next key has to quieten the controls by itself.
        click();
        EXPECT_EQ(game->gameControls->Look(), ControlsLook::Full) << Input::KeyLabel(play);
    }
}

TEST_F(Controls, TwoPeopleEachSteerOnlyTheirOwnPlayer) {
    Start(Mode::TwoPlayer);
    // The second player's areas are the first's turned half round: Left at (0.1, 0.8) becomes
    // (0.9, 0.2), and Jump at (0.1, 0.2) becomes (0.9, 0.8).
    const std::pair<Vec2, Actions> places[] = {{{0.1f, 0.8f}, {Left, Nothing}},  {{0.1f, 0.7f}, {Right, Nothing}},
                                               {{0.1f, 0.2f}, {Jump, Nothing}},  {{0.9f, 0.2f}, {Nothing, Left}},
                                               {{0.9f, 0.3f}, {Nothing, Right}}, {{0.9f, 0.8f}, {Nothing, Jump}}};
    for (const auto& [at, actions] : places) EXPECT_EQ(Touching(at), actions) << at.x << ", " << at.y;

    // The arrow keys, which steer player 0 in a one-person game, belong to player 1 here.
    const std::pair<Key, Actions> keys[] = {{Key::A, {Left, Nothing}},      {Key::D, {Right, Nothing}},
                                            {Key::Space, {Jump, Nothing}},  {Key::Left, {Nothing, Left}},
                                            {Key::Right, {Nothing, Right}}, {Key::Up, {Nothing, Jump}}};
    for (const auto& [key, actions] : keys) EXPECT_EQ(Holding(key), actions) << Input::KeyLabel(key);
}

TEST_F(Controls, ASwipeEarnsOneHintAndLaterKeysDoNot) {
    const auto hintIsShown = [] { return Scene::Find("HintBox") != nullptr; };
    Start(Mode::Practice);
    // The swipe is just a press at y 0.1 and a release at y 0.5, with no movement posted in
    // between.
    Finger(TouchPhase::Began, 0, {0.8f, 0.1f});
    Frame();
    Finger(TouchPhase::Ended, 0, {0.8f, 0.5f});
    Frame();
    EXPECT_TRUE(hintIsShown());

    // The first hint has to go, or the check below would find it and not a second one.
    game->CloseHint();
    PressKey(Key::Space);
    EXPECT_FALSE(hintIsShown());
}

TEST_F(Controls, TheTutorialNamesKeysOnlyWithoutATouchScreen) {
    for (const auto& [touchScreen, word] : {std::pair{true, "thumb"}, {false, "arrow keys"}}) {
        Close();
        options.touchScreen = touchScreen;
        Start(Mode::Tutorial);
        // Both passes wait for the same phrase, even the one without a thumb to use; the wording
        // that differs is looked up in `shown`.
        UntilText("USE LEFT THUMB TO MOVE");
        EXPECT_THAT(VisibleTexts(), testing::Contains(testing::Field(&SeenText::shown, testing::HasSubstr(word))));
        EXPECT_EQ(IsTextVisible("SPACE"), !touchScreen);
    }
}

}  // namespace
}  // namespace dunkora
