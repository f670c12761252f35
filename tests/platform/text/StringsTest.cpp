/*
 * Checks number formatting, parsing and rounding, and UTF-8 conversion, against tables of inputs
 * at their limits.
 */
#include <gtest/gtest.h>

#include "platform/Math.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

TEST(Numbers, ThousandsAreSeparated) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-123, "-123"}, {-123456, "-123,456"}, {2147483647, "2,147,483,647"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatThousands(number), text);
}

TEST(Numbers, OnlyAWholeNumberThatFitsIsParsed) {
    EXPECT_EQ(ParseInt(" -42 "), -42);
    EXPECT_EQ(ParseInt("+7"), 7);
    // The last one is the largest 32-bit int plus one.
    for (const char* text : {"", "+-1", "1.5", "12x", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    // A tie goes to the even side, 2.5 to 2 and 7.5 to 8; 1e20 is clamped to the largest int and
    // NAN gives 0.
    const std::pair<float, int> cases[] = {{2.5f, 2},  {7.5f, 8},           {-2.5f, -2},
                                           {2.51f, 3}, {1e20f, 2147483647}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(Utf8, SurvivesARoundTripAndReplacesBrokenBytes) {
    const std::string text = "aé€🏀";
    EXPECT_EQ(CountCharacters(text), 4);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // Each broken run of two bytes becomes one U+FFFD, not two, and the z between them survives.
    EXPECT_EQ(DecodeUtf8("\xC0\xAFz\xE2\x82"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace dunkora
