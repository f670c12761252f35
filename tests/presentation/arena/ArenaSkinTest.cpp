/*
 * Launches a scene with a camera and a built arena, applies skins to it and reads back the
 * renderers, objects and pixels that result. ShowArena launches, picks the first skin, runs one
 * frame and hands out the controller, through which a test may then apply further skins. A frame
 * is run after such a change before the scene is inspected. The last two tests show no arena: one
 * compares the SVG text of repainted scenery, the other stores preferences and reads back the
 * chosen arena numbers.
 */
#include <set>

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/storage/Data.h"
#include "platform/ui/Text.h"
#include "presentation/arena/ArenaSkinController.h"
#include "presentation/arena/ArenaSkinUtilities.h"
#include "presentation/arena/Scenery.h"
#include "presentation/model/ArenaChooser.h"
#include "scenes/arena/ArenaBuilder.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kSkinWithSign = 73;

class ArenaSkinTest : public GameTest {
protected:
    // The controller is reached through its static Instance, so the reference is good only while
    // this arena exists.
    ArenaSkinController& ShowArena(int skin) {
        LaunchInto([skin] {
            Scene::Create("Camera").At({0, 1.2f}).Add<Camera>();
            BuildArena().skins.UpdateArenaSkin(skin);
        });
        Frame();
        return *ArenaSkinController::Instance;
    }
};

// A missing picture or sky is an engine error, which the next frame throws.
TEST_F(ArenaSkinTest, EverySkinResolvesToRealAssetsAndDiffersFromTheRest) {
    auto& skins = ShowArena(0);
    std::set<std::string> descriptions, pictures;
    for (int number = 0; number < ArenaSkinUtilities::kNumSkins; ++number) {
        SCOPED_TRACE(number);
        const auto skin = ArenaSkinUtilities::LoadSkinFromIndex(number);
        ASSERT_TRUE(skin);
        skins.UpdateArenaSkin(number);
        ASSERT_NO_THROW(Frame());
        // Skins are applied one after another to the same arena, so a single child shows that the
        // previous backdrop went when the new one came.
        ASSERT_EQ(skins.BkgRoot->Children().size(), 1u);
        descriptions.insert(skin->Description);
        pictures.insert(skins.BkgRoot->GetInChildren<SpriteRenderer>()->sprite.Definition()->svg);
    }
    // Sets drop repeats, so two skins sharing a description or a picture would leave 79 here. The
    // literal also pins the number of skins.
    EXPECT_EQ(descriptions.size(), 80u);
    EXPECT_EQ(pictures.size(), 80u);
}

TEST_F(ArenaSkinTest, NumbersPastTheEndGiveTheLastSkinAndNegativeOnesChangeNothing) {
    auto& skins = ShowArena(99);
    // The colour is copied before the call, so the last check compares with the old value and not
    // with the renderer itself.
    const Color floor = skins.Floor->color;
    skins.UpdateArenaSkin(-1);
    Frame();
    EXPECT_EQ(skins.BkgRoot->Children().at(0)->name, "ArenaSkins/AS_Bkg_79_VeryBasic");
    EXPECT_EQ(skins.Floor->color, floor);
}

TEST_F(ArenaSkinTest, LinesShareTheBaselineColourAndAbsentTargetsAreSkipped) {
    auto& skins = ShowArena(0);
    // This Ref turns false once its object is destroyed, which tells a kept backdrop from a
    // replaced one.
    const Ref<Object> surroundings = *skins.BkgRoot->Children().at(0);
    ArenaSkin skin = ArenaSkinUtilities::LoadSkinFromIndex(1).value();
    // Only the baseline is made grey; the sidelines and the half-court line must take their colour
    // from it.
    skin.FloorBaseline.SpriteColor = kGrey;
    skin.FloorLogo = {};
    skins.ThreePointArc_Enemy = nullptr;

    // With false the backdrop survives although the rest of the skin changes. With true, further
    // down, the old one goes even when the template is null.
    skins.UpdateArenaSkin(skin, false);
    Frame();
    EXPECT_EQ(skins.FloorSidelines.at(1)->color, kGrey);
    EXPECT_EQ(skins.FloorHalfCourtLine->color, kGrey);
    EXPECT_FALSE(skins.FloorLogo->sprite);
    EXPECT_TRUE(surroundings);

    skin.BkgTemplate = nullptr;
    skins.UpdateArenaSkin(skin, true);
    Frame();
    EXPECT_FALSE(surroundings);
}

TEST_F(ArenaSkinTest, TheSignIsWrittenAndOnlyTheHolidaysDecorationsStay) {
    Prefs().SetInt("CURRENT_HOLIDAY", 1);
    ShowArena(kSkinWithSign);
    EXPECT_EQ(Scene::Find<Text>("Sign")->Shown(), "#BASKETBALL");
    EXPECT_TRUE(Scene::Find("lanterns"));
    EXPECT_FALSE(Scene::Find("eggs"));
    EXPECT_FALSE(Scene::Find("presents"));
}

TEST_F(ArenaSkinTest, TheArtLeavesNoGapFromTheWidestViewToTheTallest) {
    // Magenta stands behind the art, so it shows wherever the art does not reach.
    constexpr Color kGap{1, 0, 1, 1};
    ShowArena(0);
    auto& camera = *Scene::FindFirst<Camera>();
    camera.background = kGap;
    for (const glm::ivec2& view : {glm::ivec2(294, 126), glm::ivec2(224, 126), glm::ivec2(224, 270)}) {
        // The size is half the view's height in world units: 126 pixels give 6.3, or 12.6 units
        // from top to bottom. Each view is thus drawn at 10 pixels to the unit, and a larger view
        // really shows more of the arena.
        camera.orthographicSize = static_cast<float>(view.y) / 20;
        const auto rgba = camera.Capture(view.x, view.y).rgba;
        int gaps = 0;
        // Each pixel is four bytes. The loose limits also count magenta that is slightly blended
        // at an edge.
        for (std::size_t i = 0; i < rgba.size(); i += 4) gaps += rgba[i] > 200 && rgba[i + 1] < 40 && rgba[i + 2] > 200;
        EXPECT_EQ(gaps, 0) << view.x << " by " << view.y;
    }
}

TEST_F(ArenaSkinTest, EachNetAnimationMovesTheNetAndComesToRest) {
    ShowArena(0);
    auto& net = *Scene::Find<Animator>("Net");
    const Object& cords = *net.object().FindChild("Cords");
    for (const char* trigger : {"SwishMiddle", "SwishBack", "Shake"}) {
        net.SetTrigger(trigger);
        // Short enough to catch the cords in mid-movement. The next wait lets the clip finish, and
        // the exact comparison then demands a scale of 1, not merely one close to it.
        Wait(0.15);
        EXPECT_NE(cords.LocalScale(), Vec2(1)) << trigger;
        Wait(1);
        EXPECT_EQ(net.CurrentState(), "Rest") << trigger;
        EXPECT_EQ(cords.LocalScale(), Vec2(1)) << trigger;
    }
}

TEST_F(ArenaSkinTest, SceneryIsRepaintedAndDarkenedButWhatGlowsIsNot) {
    Open();
    const Scenery noon{"noon", {}, {}};
    // Black light must change the paint so far that its hex value disappears from the picture,
    // while the lamp's own light colour stays as written.
    const Scenery dark{"dark", {.zenith{}, .middle{}, .horizon{}, .light = kBlack, .haze{}, .windows{}}, {}};
    const SceneryPiece lamp = SceneryPiece::Read(*Data::Parse(R"({"piece": "street_lamp", "paint": "#123456"})")).at(0);
    constexpr auto kLampLight = "#ffe9a3";

    EXPECT_THAT(noon.Cutout(lamp).Definition()->svg, HasSubstr("#123456"));
    EXPECT_THAT(dark.Cutout(lamp).Definition()->svg, AllOf(Not(HasSubstr("#123456")), HasSubstr(kLampLight)));
}

TEST_F(ArenaSkinTest, TheRemoteConfigurationChoosesTheSpecialArenas) {
    const std::tuple<const char*, int (*)(), int> cases[]{{"ARENA_TUT", ArenaChooser::GetTutorialArena, 27},
                                                          {"ARENA_SCRIM", ArenaChooser::GetScrimmageArena, 25},
                                                          {"ARENA_MINNESOTA", ArenaChooser::GetMinnesotaArena, 73},
                                                          {"ARENA_LIVE", ArenaChooser::GetLiveEventArena, 48}};
    for (const auto& [key, choose, usual] : cases) {
        // A negative number counts as no choice and yields the usual arena, such as 27 for
        // ARENA_TUT, whereas 5 is taken as it is.
        Prefs().SetInt(key, -3);
        EXPECT_EQ(choose(), usual) << key;
        Prefs().SetInt(key, 5);
        EXPECT_EQ(choose(), 5) << key;
    }
    EXPECT_EQ(ArenaChooser::GetLiveEventName(), "LIVE EVENT!");
    Prefs().SetString("LIVE_EVENT_NAME", "WINTER CUP");
    EXPECT_EQ(ArenaChooser::GetLiveEventName(), "WINTER CUP");
}

}  // namespace
}  // namespace dunkora
