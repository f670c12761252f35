/*
 * Opens the stand-alone board at each checked window size and measures, from what is drawn,
 * whether its three boxes fit on it. The boxes are switched on one at a time by hand, so no game
 * has to be played to reach them.
 */
#include "platform/scene/Scene.h"
#include "support/ModelTest.h"
#include "support/ScreenAreas.h"
#include "zindle/board/ZindleGameController.h"
#include "zindle/model/ZindleMode.h"
#include "zindle/slots/DunkoraPrizeReward.h"
#include "zindle/standalone/ZindleGameResults.h"

namespace dunkora {
namespace {

class CabinetAtSize : public ModelTest, public testing::WithParamInterface<glm::ivec2> {};

/// Centred on the screen, a box lay with its side on the board's frame, beside the console.
TEST_P(CabinetAtSize, EachBoxLiesOnTheBoardClearOfItsFrame) {
    // The launch made by the fixture has the default size, so it is closed before the options
    // change and the game starts anew.
    Close();
    options.engine.width = GetParam().x;
    options.engine.height = GetParam().y;
    Relaunch();
    PerLaunch<ZindleMode>().dunkoraBuild = false;
    Scene::Load("Zindle");
    UntilScene("Zindle");
    Wait(0.5);
    const auto& game = *Scene::FindFirst<ZindleGameController>();
    // Measured without its children, so that they cannot widen the area.
    const Bounds board = DrawnBounds(*Scene::Find("Board"), false);
    ASSERT_FALSE(board.IsEmpty());

    for (Object* box : {&game.gameResults->object(), game.exitBox.Get(), &game.dunkoraPrizeReward->object()}) {
        box->SetActive(true);
        Wait(0.5);
        const Bounds panel = DrawnBounds(*box->FindChild("Content")->FindChild("Panel"));
        ASSERT_FALSE(panel.IsEmpty()) << box->name;
        // The overlap equals the panel only if no edge of the panel sticks out.
        EXPECT_EQ(panel.Intersection(board), panel) << box->name;
        box->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CabinetAtSize, testing::ValuesIn(kCheckedScreenSizes),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace dunkora
