/*
 * Measures the replay switch's words on several screen sizes, before and after a press. They have
 * to be drawn as large as the words of four neighbouring entries and must not stick out of their
 * button.
 */
#include "support/MenuTest.h"
#include "support/ScreenAreas.h"

namespace dunkora {
namespace {

// Searches depth first, an object before its children, and returns the first text with exactly
// this term, or null when there is none.
const Text* LabelOf(const Object& root, std::string_view term) {
    if (const auto* text = root.Get<Text>(); text && text->TermKey() == term) return text;
    for (const auto& child : root.Children())
        if (const Text* found = LabelOf(*child, term)) return found;
    return nullptr;
}

class SettingsAtSize : public MenuTest, public testing::WithParamInterface<glm::ivec2> {};

/// The replay switch's words are long, and were once shrunk to fit a low button, below the size of the entries' words.
TEST_P(SettingsAtSize, TheReplaySwitchSpeaksAsLargeAsTheEntriesAndWithinItsButton) {
    options.engine.width = GetParam().x;
    options.engine.height = GetParam().y;
    OpenMenu();
    Tap("SettingsButton");
    Wait(1);
    const Object& replaySwitch = *Scene::Find("ReplaySwitch");
    const Text& words = *replaySwitch.GetInChildren<Text>();
    // Measured once, so the words that appear after the press are held to the same area as the
    // first ones.
    const Bounds button = DrawnBounds(replaySwitch, false);
    const auto check = [&] {
        const float size = DrawnTextSize(words);
        for (const char* entry : {"REPLAY TUTORIAL", "MY TEAM", "STATS", "CREDITS"}) {
            const Text* neighbour = LabelOf(*Scene::Find("Entries"), entry);
            // A failed ASSERT leaves the lambda and not the whole test, so the second check still
            // runs.
            ASSERT_NE(neighbour, nullptr) << entry;
            // The sizes may differ by one percent: words drawn 40 pixels high allow 0.4 pixels.
            EXPECT_NEAR(size, DrawnTextSize(*neighbour), 0.01f * size) << words.Shown() << " beside " << entry;
        }
        const Bounds letters = DrawnBounds(words.object());
        // The overlap equals the letters' box just when that box lies wholly inside the button.
        // Letters from 10 to 90 on a button from 0 to 80 would be cut to 10 to 80 and fail.
        EXPECT_EQ(letters.Intersection(button), letters) << words.Shown();
    };
    check();
    // Its other sayings, once it is pressed.
    Tap("ReplaySwitch");
    Wait(0.5);
    check();
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsAtSize, testing::ValuesIn(kCheckedScreenSizes),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace dunkora
