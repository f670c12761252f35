/*
 * Checks the hints that lead a new player: loading tips, the coach's messages, markers on buttons
 * and the arrows of the menu and the tutorial. The first tests put single components into a
 * launched scene and call them directly. The later ones reach the wanted moment through stored
 * progress, taps or posted keys, and then compare the screen areas in which the arrows, buttons
 * and players are drawn. A key posted as down stays held until its release is posted.
 */
#include <set>

#include "core/hints/AnimIfNeverClicked.h"
#include "core/hints/CoachMsgBox.h"
#include "core/hints/GameHintMsg.h"
#include "core/model/PrefKeys.h"
#include "core/model/Stats.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

using Hints = GameTest;

TEST_F(Hints, TheTipsPageInARingAndEachHasAText) {
    LaunchInto();
    Object& root = Scene::Create("Tips");
    auto& tips = root.Add<GameHintMsg>();
    tips.isLoadScreen = true;
    tips.msg = root.Add<Text>();
    Frame();

    const std::string first = tips.msg->Shown();
    for (const bool goBack : {false, true}) {
        // The set drops repeats, so 26 entries after 26 steps mean that no text came up twice.
        // Ending on the first text again closes the ring, and the second round proves the same for
        // paging backwards.
        std::set<std::string> seen;
        for (int page = 0; page < 26; ++page) {
            tips.NextHint(goBack);
            seen.insert(tips.msg->Shown());
            Frame();
        }
        EXPECT_EQ(seen.size(), 26u);
        EXPECT_EQ(tips.msg->Shown(), first);
    }
}

TEST_F(Hints, TheCoachNamesTheTeamAndRevealsTheArrowOfHisMessage) {
    Prefs().SetString(prefs::kTeamName, "Night Owls");
    LaunchInto();
    Object& root = Scene::Create("Coach");
    auto& coach = root.Add<CoachMsgBox>();
    coach.headingText = root.AddChild().Add<Text>();
    coach.bodyText = root.AddChild().Add<Text>();
    for (int i = 0; i < 3; ++i) coach.hintArrows.emplace_back(Scene::Create("Arrow"));
    Frame();

    coach.NewTeam();
    // The name was stored as "Night Owls"; the coach puts it in capitals.
    EXPECT_THAT(coach.bodyText->Shown(), testing::HasSubstr("NIGHT OWLS"));

    // The number is the index of the arrow that has to show after the message closes. With -1 no
    // index matches, so the three arrows must be hidden, including the one that the message before
    // has revealed.
    const std::pair<void (CoachMsgBox::*)(), int> cases[] = {{&CoachMsgBox::SignPlayer, 0},
                                                             {&CoachMsgBox::WaitForTournament, 2},
                                                             {&CoachMsgBox::SelectPowerups, -1},
                                                             {&CoachMsgBox::UpgradePlayer, 1},
                                                             {&CoachMsgBox::SignFemalePlayer, -1}};
    for (const auto& [message, arrow] : cases) {
        // Closing a message puts the box away, so it is activated again for the next one.
        root.SetActive(true);
        (coach.*message)();
        Frame();
        coach.CloseMsg(true);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(coach.hintArrows[i]->IsActive(), i == arrow) << arrow;
    }
}

TEST_F(Hints, AMarkerWaitsForItsWinsAndGoesForGoodWithThePress) {
    LaunchInto();
    Object& button = Scene::Create("Button");
    auto& marker = button.Add<AnimIfNeverClicked>();
    marker.playerPrefName = "PRESSED_IT";
    marker.minWins = 5;
    marker.exclamationIcon = button.AddChild();
    // The marker decides when its button becomes active, so the button is switched off and on
    // after the number of wins has changed.
    const auto isMarkedAt = [&](int wins) {
        Stats::SetNumWins(wins);
        button.SetActive(false);
        button.SetActive(true);
        Frame();
        return marker.exclamationIcon->IsActive();
    };

    EXPECT_FALSE(isMarkedAt(4));
    // The limit is inclusive: 4 wins are too few for a minimum of 5, and 5 are enough. Once the
    // button has been pressed, even 6 wins do not bring the marker back.
    EXPECT_TRUE(isMarkedAt(5));
    marker.OnClick();
    EXPECT_FALSE(isMarkedAt(6));
}

TEST_F(Hints, AnArrowIsNotDrawnWhileADialogIsOpenInFrontOfIt) {
    // This progress takes the launch past the tutorial and straight to the menu, with enough cash
    // to sign a player.
    Prefs().SetInt("NUM_SESSIONS", 2);
    Prefs().SetInt("STARTED_TUTORIAL", 1);
    Prefs().SetInt("COMPLETED_SCRIM", 1);
    Prefs().SetString(prefs::kTeamName, "Comets");
    Prefs().SetInt("PLAYER_STARTER", -1);
    Prefs().SetInt("NUM_WINS", 5);
    Prefs().SetInt("CASH", 5000);
    Launch();
    UntilScene("MainUI");
    Tap("SIGN A PLAYER");
    Tap("MenStartersButton");
    Tap("BuyButton");
    // Signing sends the user back with the top bar's button, but first the box to dress the new player opens.
    UntilText("CUSTOMIZE YOUR NEW PLAYER", 1);
    Wait(0.5);
    EXPECT_TRUE(DrawnAreas("HintArrow").empty());
    Tap("SaveButton");
    Wait(0.5);
    // Seeing the arrow now proves that the dialog was what held it back. Without this check the
    // test would also pass if there were no arrow at all.
    EXPECT_FALSE(DrawnAreas("HintArrow").empty());
}

class HintsAtSize : public Hints, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(HintsAtSize, TheTutorialsArrowPointsAtTheJumpButtonFromTheFirstFrameOfItsStep) {
    // Around all that is drawn of it, or nothing when none of it is on the screen.
    const auto drawn = [](std::string_view name) {
        const Bounds screen{{0, 0}, Screen::Size()};
        std::optional<Bounds> around;
        // Joins the parts that touch the screen into one box: parts from (10, 10) to (20, 20) and
        // from (30, 5) to (40, 15) give (10, 5) to (40, 20). Parts wholly outside are skipped, as
        // they would stretch the box.
        for (const Bounds& part : DrawnAreas(name)) {
            if (part.Intersection(screen).IsEmpty()) continue;
            around = around ? Bounds{glm::min(around->min, part.min), glm::max(around->max, part.max)} : part;
        }
        return around;
    };
    // The size has to be set before Launch, which starts the engine with these options.
    options.engine.width = GetParam().x;
    options.engine.height = GetParam().y;
    Launch();
    Tap("ContinueButton");
    UntilScene("GamePlay");
    UntilText("USE LEFT THUMB TO MOVE");
    Input::Post(KeyEvent{Key::Right, true});
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("HOLD DOWN RIGHT THUMB TO JUMP"); }, 10));
    // No frame runs between the step's text appearing and the measuring below, so the first box
    // shows the arrow just as its step begins.
    Input::Post(KeyEvent{Key::Right, false});

    const std::optional<Bounds> button = drawn("JumpButton");
    const std::optional<Bounds> first = drawn("RightThumb");
    ASSERT_TRUE(button);
    ASSERT_TRUE(first) << "the arrow is not on the screen as its step begins";
    Wait(1);
    const std::optional<Bounds> later = drawn("RightThumb");
    ASSERT_TRUE(later);
    // Where it stands, but for its bob, beside the button; and the player under the hoop has not hidden it.
    const float unit = Screen::Size().y / Canvas::Size().y;
    EXPECT_LT(glm::distance(first->Centre(), later->Centre()), 30 * unit) << "the arrow is still on its way";
    EXPECT_LT(glm::distance(first->Centre(), button->Centre()), 160 * unit);
}

// The sizes cover the shapes 16:9, 4:3 and 64:27. GoogleTest allows no punctuation in these names,
// hence the plain "x" between the numbers.
INSTANTIATE_TEST_SUITE_P(Sizes, HintsAtSize,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(Hints, TheTutorialsArrowGivesWayToThePlayerWhoWalksUnderIt) {
    const auto hold = [](Key key, bool down) { Input::Post(KeyEvent{key, down}); };
    Launch();
    Tap("ContinueButton");
    UntilScene("GamePlay");
    UntilText("USE LEFT THUMB TO MOVE");
    hold(Key::Right, true);
    UntilText("HOLD DOWN RIGHT THUMB TO JUMP", 10);
    hold(Key::Right, false);
    Wait(1);

    // Under the hoop, the player is clear of the arrow that points at the move pad; crossing the court, he walks under
    // it.
    const std::vector<Bounds> arrow = DrawnAreas("LeftThumb");
    ASSERT_FALSE(arrow.empty());
    bool walkedUnder = false;
    hold(Key::Left, true);
    for (int frame = 0; frame < 240; ++frame) {
        Frame();
        // The figures, with what floats over them, stand on their players' statures.
        for (const Bounds& player : DrawnAreas("Stature")) {
            // The remembered place tells whether a player has come under the arrow; the areas
            // drawn in this frame tell whether the arrow is still in the way. The first must
            // happen at some time within the 240 frames, the second in none of them.
            for (const Bounds& place : arrow) walkedUnder |= !player.Intersection(place).IsEmpty();
            for (const Bounds& drawn : DrawnAreas("LeftThumb"))
                ASSERT_TRUE(player.Intersection(drawn).IsEmpty()) << "frame " << frame;
        }
    }
    hold(Key::Left, false);
    // If the player had not got as far as the arrow, the checks in the loop would have proved
    // nothing.
    EXPECT_TRUE(walkedUnder);
}

}  // namespace
}  // namespace dunkora
