/*
 * Checks where LayOutText breaks lines, by laying out each text in a width measured from another
 * text and comparing the resulting lines and their widths.
 */
#include <string>
#include <vector>

#include "platform/text/Font.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

using LineBreaks = EngineTest;

constexpr float kSize = 20;

// Measured without wrapping in the same font and size as the cases, so they need no pixel numbers
// that depend on the font.
float Width(const std::string& line) {
    return LayOutText(line, {Font::Bold, kSize}).Extent().x;
}

std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : block.lines) lines.push_back(line.text);
    return lines;
}

TEST_F(LineBreaks, KeepEveryLetterButTheSpacesTheyReplace) {
    struct Case {
        const char* text;
        /// The line is as wide as this text.
        const char* room;
        std::vector<std::string> lines;
    };
    // A slash is preferred to a later hyphen: "/home/ann/my-own-" would fit, yet the line ends
    // after "/home/ann/". A word with no place to break, such as DUNKMASTERZ, stays whole and runs
    // past the width.
    const Case cases[] = {
        {"GIF SAVED TO /home/ann/Dunkora_1.gif",
         "GIF SAVED TO /home/ann/",
         {"GIF SAVED TO /home/ann/", "Dunkora_1.gif"}},
        {"C:\\Users\\ann\\Dunkora_1.gif", "C:\\Users\\ann\\", {"C:\\Users\\ann\\", "Dunkora_1.gif"}},
        {"/home/ann/my-own-games", "/home/ann/my-own-", {"/home/ann/", "my-own-games"}},
        {"QUARTER-FINAL WON", "QUARTER-", {"QUARTER-", "FINAL", "WON"}},
        {"ONE TWO THREE", "ONE TWO", {"ONE TWO", "THREE"}},
        {"ONE   TWO ", "ONE", {"ONE", "TWO"}},
        {"ONE\nTWO", "ONE TWO", {"ONE", "TWO"}},
        // No break inside a word, before a number, nor at a mark that starts or ends a word.
        {"DUNKMASTERZ", "DUNK", {"DUNKMASTERZ"}},
        {"SCORE 10-12", "SCORE 10-", {"SCORE", "10-12"}},
        {"SAVED TO /tmp", "SAVED TO /", {"SAVED TO", "/tmp"}},
        {"AND/ OR", "AND/", {"AND/", "OR"}},
    };
    for (const Case& each : cases) {
        // The extra 0.01 keeps rounding from pushing out a line that fits exactly.
        const TextBlock block = LayOutText(each.text, {Font::Bold, kSize, {Width(each.room) + 0.01f, 0}, true});
        EXPECT_EQ(Lines(block), each.lines) << each.text;
        // Spaces dropped at a break must not count towards the line's width.
        for (const TextBlock::Line& line : block.lines) EXPECT_NEAR(line.width, Width(line.text), 0.01f) << line.text;
    }
}

}  // namespace
}  // namespace dunkora
