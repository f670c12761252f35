/*
 * Tests the tour's map: where its pins and names lie, what the pins show, and what taps and the
 * back key do. The layout tests unlock the pins and compare areas on the canvas, one of them at
 * three window sizes and at each pin's scroll position. The others store some progress, open the
 * tour and read icons, texts and scenes. The pins follow the stored progress, so wins are written
 * before the tour opens; a later change is followed by a message to the map.
 */
#include "core/model/SessionVars.h"
#include "roster/model/Players.h"
#include "support/TourTest.h"

namespace dunkora {
namespace {

class MapTest : public TourTest {
protected:
    void UnlockEveryPin() {
        for (int num = 0; num < Tournaments::kLiveEventNum; ++num) Win(num);
        // Won tournaments alone do not bring out the practice pin; it takes this count as well.
        Prefs().SetInt("NUM_WINS", 2);
    }
};

// Brings an object's own rectangle into the canvas's coordinates, so that objects under different
// parents can be compared.
Bounds OnCanvas(const Object& object) {
    const Placement placement = object.Place();
    return placement.transform(placement.rect);
}

const Object& NameOf(const TournamentPin& pin) {
    return *pin.label;
}

TEST_F(MapTest, NoPinOrNameHidesAnotherNorDoesASelectedPinHideAName) {
    UnlockEveryPin();
    OpenTour(1);
    Frame();

    // An area is compared with those already in the list, which covers each pair once.
    std::vector<std::pair<const Object*, Bounds>> taken;
    for (const auto& pin : TheMap().pins) {
        const Object& object = pin->object();
        ASSERT_TRUE(object.IsActive()) << object.name;
        // A pin may overlap its own name: both are listed under the same object, and the
        // comparison lets equal objects pass.
        for (const Bounds& area : {OnCanvas(object), OnCanvas(NameOf(*pin))}) {
            // An empty area would overlap nothing and so pass the comparison without having been
            // tested.
            ASSERT_FALSE(area.IsEmpty()) << object.name;
            for (const auto& [other, otherArea] : taken)
                EXPECT_TRUE(other == &object || area.Intersection(otherArea).IsEmpty())
                    << object.name << " and " << other->name;
            taken.emplace_back(&object, area);
        }
    }

    // A selected pin is brought to the front and grown: it must still leave every other name in sight.
    for (const auto& pin : TheMap().pins) {
        pin->object().SetLocalScale(TournamentPin::kSelectedScale);
        for (const Bounds& area : {OnCanvas(pin->object()), OnCanvas(NameOf(*pin))})
            for (const auto& other : TheMap().pins)
                EXPECT_TRUE(other == pin || area.Intersection(OnCanvas(NameOf(*other))).IsEmpty())
                    << pin->object().name << " selected hides the name of " << other->object().name;
        // Put back before the next pin's turn, so that no more than one is grown at a time.
        pin->object().SetLocalScale(1);
    }
}

/// Partly in the room and partly beyond its top or bottom, or also its sides, by more than a pixel or two.
bool IsCut(const Bounds& room, const Bounds& area, bool bySides) {
    constexpr float kSlack = 2.5f;
    // Held at 0 for boxes that lie apart, so an area wholly outside the room counts as out of
    // sight and not as cut.
    const Vec2 shown = glm::max(area.Intersection(room).Size(), Vec2(0));
    // Take a name 20 high whose width is in sight: with 10 of it showing it is cut, with 19 it
    // passes as whole, and with 1 it passes as out of sight.
    return shown.x > kSlack && shown.y > kSlack &&
           ((bySides && shown.x < area.Size().x - kSlack) || shown.y < area.Size().y - kSlack);
}

class MapAtSize : public MapTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(MapAtSize, WhereTheMapStopsForAPinNoNameIsCutOrHidden) {
    // Stored before the game closes, and must still be there when OpenTour opens it at the new
    // size.
    UnlockEveryPin();
    // The window's size is fixed when the game's services open.
    Close();
    options.engine.width = GetParam().x;
    options.engine.height = GetParam().y;
    OpenTour(1);
    Frame();

    // A place's name may run off a side of the screen, a sea's or a land's may not.
    std::vector<std::pair<const Object*, bool>> names;
    for (const auto& pin : TheMap().pins) names.emplace_back(&NameOf(*pin), false);
    for (const auto& region : TheMap().regionNames) names.emplace_back(region.Get(), true);
    // The room and the play button are measured once, as they stay put while the map scrolls. Pins
    // and names are measured again after each scroll.
    const Bounds room = OnCanvas(*Scene::Find("Tab_Tour"));
    const Bounds play = OnCanvas(Play().object());
    for (const auto& pin : TheMap().pins) {
        TheMap().ScrollTo(*pin);
        const std::string& at = pin->object().name;
        for (const Bounds& area : {OnCanvas(pin->object()), OnCanvas(NameOf(*pin))}) {
            // The pin scrolled to and its name must lie wholly in the room, while other names may
            // also be out of sight altogether.
            EXPECT_EQ(area.Intersection(room), area) << at;
            EXPECT_TRUE(area.Intersection(play).IsEmpty()) << at;
        }
        for (const auto& [name, keptWhole] : names) {
            const Bounds area = OnCanvas(*name);
            EXPECT_FALSE(IsCut(room, area, keptWhole)) << at << ": " << name->Get<Text>()->Shown() << " is cut";
            EXPECT_TRUE(area.Intersection(play).IsEmpty()) << at << ": " << name->Get<Text>()->Shown() << " is hidden";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapAtSize,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(MapTest, PinsShowWhatIsOpenWonUnderWayAndTooHard) {
    Win(0, 7);
    Win(6, 2);
    Win(3);
    Win(9);
    SetRound(4, Tournament::kFinal);
    OpenTour(1);

    EXPECT_FALSE(Scene::Find("PracticePin"));
    // A locked pin is not found by its name, though the map still holds it with its locked marker
    // on.
    EXPECT_FALSE(Scene::Find("Pin2"));
    EXPECT_TRUE(Pin(2).lockedMarker->IsActive());
    // Seven wins show the picture numbered 3, while the two wins of pin 6 show the one numbered 2.
    EXPECT_EQ(Pin(0).image->sprite.Name(), "map/pins/men_3");
    EXPECT_EQ(Pin(6).image->sprite.Name(), "map/pins/men_2");
    EXPECT_EQ(Pin(4).image->sprite.Name(), "map/pins/women");
    EXPECT_TRUE(Pin(4).continueIcon->IsActive());
    EXPECT_FALSE(Pin(0).continueIcon->IsActive());
    EXPECT_FALSE(Pin(6).upgradeReqIcon->IsActive());
    EXPECT_TRUE(Pin(10).upgradeReqIcon->IsActive());

    Prefs().SetInt("UPGRADE_REQ_OFF", 1);
    // Makes the map work out its icons anew, now that the preference has changed.
    TheMap().object().SendMessage("UpgradeWasCompleted");
    EXPECT_FALSE(Pin(10).upgradeReqIcon->IsActive());
}

TEST_F(MapTest, ANewTeamMeetsTheCoachAndASignedOneIsShownItsFirstBracket) {
    Prefs().SetInt("PLAYER_STARTER", Players::kNoStarter);
    OpenTour(0);
    Wait(1);
    EXPECT_TRUE(IsTextVisible("YOU GOT A TEAM"));
    EXPECT_FALSE(IsBracketOpen());
    EXPECT_FALSE(TheMap().hintArrow->IsActive());

    // Player 0 counts as signed, since kNoStarter is a value of its own.
    Prefs().SetInt("PLAYER_STARTER", 0);
    OpenTour(0);
    Wait(1);
    EXPECT_FALSE(Scene::Find("CoachMsgBox"));
    EXPECT_TRUE(IsBracketOpen());
    EXPECT_TRUE(TheMap().hintArrow->IsActive());
}

TEST_F(MapTest, OfTwoPinsTappedAtOnceOnlyTheSecondOpens) {
    Win(0);
    Win(1);
    OpenTour(1);
    Tap("Pin2");
    Tap("Pin1");
    Wait(1);
    EXPECT_EQ(View().tName->Shown(), "WISCONSIN");
    // The bracket of pin 2 never came up, so no wait was started for it.
    EXPECT_EQ(Prefs().GetInt("TOURNAMENT_WAIT_TIMESTAMP_2"), 0);
}

TEST_F(MapTest, TheBackKeyTakesOneStepAtATime) {
    Win(0);
    OpenTour(1);
    // Presses the key once and tells whether the exit box has come up, which must not happen
    // before the last press.
    const auto back = [this] {
        PressKey(Key::Escape);
        Wait(0.1);
        return Scene::Find("ExitBox") != nullptr;
    };
    Tap("TabHome");
    // From the home tab the first press leads back to the tour, where the play button can then be
    // tapped.
    EXPECT_FALSE(back());
    Tap("PlayButton");
    UntilBracketOpens();
    // The coach's box in front of the bracket takes the first press for itself.
    ASSERT_TRUE(Scene::Find("CoachMsgBox"));
    EXPECT_FALSE(back());
    EXPECT_FALSE(Scene::Find("CoachMsgBox"));
    EXPECT_TRUE(IsBracketOpen());
    EXPECT_FALSE(back());
    EXPECT_FALSE(IsBracketOpen());
    // The coach's box and the bracket are gone, so this press has nothing left to close and brings
    // up the exit box.
    EXPECT_TRUE(back());
}

TEST_F(MapTest, PracticeAndTwoPlayerGamesSetTheirOwnModes) {
    Prefs().SetInt("NUM_WINS", 2);
    Win(0);
    OpenTour(1);
    Tap("PracticePin");
    UntilText("COMETS PRACTICE FACILITY", 1);
    // The play button is locked while the practice box is open, and closing the box must free it.
    EXPECT_TRUE(Play().IsDisabled());
    Tap("CloseButton");
    EXPECT_FALSE(Play().IsDisabled());

    Tap("PracticePin");
    Tap("PracticeWomenButton");
    UntilScene("GamePlay", 1);
    const SessionVars& session = *SessionVars::instance;
    EXPECT_TRUE(session.goToPractice && session.showingFemales && !session.twoPlayerMode);

    Scene::Load("MainUI");
    Tap("TabTwoPlayer");
    Tap("TwoPlayerButton");
    UntilScene("GamePlay", 1);
    // This game follows a practice game, so the practice flag it left set has to be cleared when
    // the two-player game starts.
    EXPECT_TRUE(session.twoPlayerMode && !session.goToPractice);
}

}  // namespace
}  // namespace dunkora
