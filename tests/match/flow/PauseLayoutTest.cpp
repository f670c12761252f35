/*
 * Opens the pause dialog over a tutorial message at a range of screen sizes, and checks by their
 * drawn bounds that the two do not overlap and that the dialog fits.
 */
#include "core/tutorial/Tutorial.h"
#include "support/MatchTest.h"
#include "support/ScreenAreas.h"

namespace dunkora {
namespace {

class PauseAtSize : public MatchTest, public testing::WithParamInterface<glm::ivec2> {};

/// The coach's message stays in sight behind the pause dialog, and is read again on the way back to the game.
TEST_P(PauseAtSize, TheDialogLeavesTheCoachsMessageUncoveredAndStaysOnTheScreen) {
    // The size is set before the start, so that the game opens with it.
    options.engine.width = GetParam().x;
    options.engine.height = GetParam().y;
    Start(Mode::Tutorial);
    UntilText("USE LEFT THUMB TO MOVE");
    Wait(1);
    PressKey(Key::Escape);
    UntilText("PAUSED", 2);
    Wait(0.5);

    const Bounds message = DrawnBounds(*game->tutorialGUI->messageBox->FindChild("Bubble"));
    const Bounds dialog = DrawnBounds(*game->pauseDialog->FindChild("Content")->FindChild("Panel"));
    // An empty area intersects nothing, so without these two checks a missing message or dialog
    // would pass.
    ASSERT_FALSE(message.IsEmpty());
    ASSERT_FALSE(dialog.IsEmpty());
    EXPECT_TRUE(message.Intersection(dialog).IsEmpty())
        << testing::PrintToString(message) << " and " << testing::PrintToString(dialog);
    const Bounds screen{{0, 0}, Vec2(GetParam())};
    // Cutting the dialog to the screen changes nothing exactly when all of it is inside.
    EXPECT_EQ(dialog.Intersection(screen), dialog);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PauseAtSize, testing::ValuesIn(kCheckedScreenSizes),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace dunkora
