/*
 * Checks the cash for draws from 0 to 99 at both sides of its steps: 29 pays 25 and 30 pays 50,
 * while the tutorial flag turns each of them into 2000.
 */
#include <gtest/gtest.h>

#include "ads/bonus/BonusReward.h"

namespace dunkora {
namespace {

TEST(BonusRewardTest, TheCashFollowsTheDrawExceptInTheTutorial) {
    const int cases[][2] = {{0, 25},   {29, 25},  {30, 50},  {49, 75},  {50, 100},
                            {69, 115}, {70, 125}, {89, 125}, {90, 200}, {99, 200}};
    for (const auto [draw, cash] : cases) {
        EXPECT_EQ(BonusReward::CashFor(draw, false), cash) << draw;
        EXPECT_EQ(BonusReward::CashFor(draw, true), 2000) << draw;
    }
}

}  // namespace
}  // namespace dunkora
