/*
 * Checks small helpers: duration texts and rounding, storing text from the back end as a number or
 * a string, shuffling a list, and cleaning event names. The duration rules need no fixture, while
 * the others use stored preferences, random draws or recorded events.
 */
#include <algorithm>

#include "core/model/AnalyticsManager.h"
#include "core/model/IListExtensions.h"
#include "core/model/TarnwickUtils.h"
#include "core/model/TwUtils.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using UtilitiesTest = ModelTest;

TEST(TarnwickUtilsTest, WritesAndRoundsDurations) {
    // Hours appear only from 3600 seconds on. Whole days are dropped, so a day plus 3661 seconds
    // reads the same as 3661, and negative input reads as zero.
    const std::pair<int, const char*> texts[] = {{0, "0:00"},
                                                 {59, "0:59"},
                                                 {60, "1:00"},
                                                 {3599, "59:59"},
                                                 {3600, "1:00:00"},
                                                 {3661, "1:01:01"},
                                                 {86'400 + 3661, "1:01:01"},
                                                 {-5, "0:00"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(TarnwickUtils::GetTimeFromSeconds(seconds), text);

    // Rounding goes up to the next step, so 10 stays 10 and 11 becomes 20. Anything beyond the
    // last step is held at 600.
    const int steps[][2] = {{-1, 10}, {10, 10}, {11, 20}, {81, 100}, {201, 250}, {500, 500}, {501, 600}, {9999, 600}};
    for (const auto [seconds, step] : steps) EXPECT_EQ(TarnwickUtils::GetRoundedSeconds(seconds), step) << seconds;
}

TEST_F(UtilitiesTest, OnlyNonZeroNumbersFromTheBackEndBecomeIntegers) {
    TwUtils::SaveToPrefIntOrString("KEY", "-4");
    EXPECT_EQ(Stored("KEY"), -4);
    // Each of these stays text: a plain zero, no number at all, a number with trailing letters,
    // and one too large for an int. They overwrite the integer stored before under the same key.
    for (const char* text : {"0", "abc", "12abc", "99999999999"}) {
        TwUtils::SaveToPrefIntOrString("KEY", text);
        EXPECT_EQ(Prefs().GetString("KEY"), text);
    }
}

TEST_F(UtilitiesTest, AShuffleKeepsEveryElementAndCanPutAnyOfThemFirst) {
    const std::vector<int> sorted{0, 1, 2, 3};
    std::vector<int> timesFirst(sorted.size());
    for (int i = 0; i < 200; ++i) {
        auto list = sorted;
        IListExtensions::Shuffle(list);
        ASSERT_TRUE(std::ranges::is_permutation(list, sorted));
        ++timesFirst[list.front()];
    }
    // Each element should lead about 50 times in 200 shuffles. The bound of 25 is some four
    // standard deviations lower, so chance rarely fails it, but an element that can never come
    // first does.
    EXPECT_THAT(timesFirst, testing::Each(testing::Gt(25)));
}

TEST_F(UtilitiesTest, ManagerEventsLoseTheirBlanks) {
    AnalyticsManager::LogEvent("end Gameplay", {{"ads Type", "rewarded video"}});
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("endGameplay adsType:rewardedvideo"));
}

}  // namespace
}  // namespace dunkora
