/*
 * Checks the counts of supplies and bags kept in the preferences, and the clock that decides when
 * a daily bag is due.
 */
#include "core/model/SessionVars.h"
#include "roster/model/BagStock.h"
#include "roster/model/Supplies.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using StockTest = ModelTest;

TEST_F(StockTest, SuppliesAreUsedOnlyWhileInStock) {
    EXPECT_FALSE(Supplies::UseItem(Supplies::CHALK, 1));
    // A refused use must not even create the key.
    EXPECT_FALSE(Prefs().HasKey("ITEM_2"));
    EXPECT_EQ(Supplies::AddItem(Supplies::CHALK, 2), 2);
    EXPECT_THAT(TakeEvents(),
                testing::ElementsAre("add_item type:2 amount:2 sessions:0 wins:0 losses:0 currentTournament:0"));

    Supplies::SetStartingAmounts();
    EXPECT_EQ(Stored("ITEM_1"), 31);
    EXPECT_EQ(Stored("ITEM_3"), 43);
    // Chalk now stands at 22, so asking for 23 takes nothing at all instead of using up the rest.
    EXPECT_FALSE(Supplies::UseItem(Supplies::CHALK, 23));
    EXPECT_TRUE(Supplies::UseItem(Supplies::CHALK, 22));
    EXPECT_EQ(Supplies::GetItemAmount(Supplies::CHALK), 0);
    for (const int slot : {-1, 3}) EXPECT_EQ(Supplies::GetSupplyByPowerupNum(slot), Supplies::OXYGEN);
}

TEST_F(StockTest, BagsAreCountedBySourceAndNeverGoBelowNone) {
    BagStock::AddStandardBags(3, "zindle");
    BagStock::UseStandardBag();
    BagStock::UsePremiumBag();
    EXPECT_EQ(BagStock::GetNumStandardBags(), 2);
    EXPECT_EQ(BagStock::GetNumPremiumBags(), 0);
    // The count for a source records what was collected, so using a bag does not lower it.
    EXPECT_EQ(Stored("STANDARD_BAGS_COLLECTED_zindle"), 3);
}

TEST_F(StockTest, TheDailyBagComesAfterTwoWinsAndThenJustUnderOnceADay) {
    Store("NUM_WINS", 1);
    EXPECT_EQ(BagStock::GetNumDailyBags(), 0);
    Store("NUM_WINS", 2);
    EXPECT_EQ(BagStock::GetNumDailyBags(), 1);

    BagStock::UseDailyBag();
    // The countdown still reads 3 at 86,197 seconds, which places its end at 86,200, or 200
    // seconds short of a day.
    Relaunch(kLaunchTime + 86'197);
    EXPECT_EQ(BagStock::SecondsUntilDailyBagAvailable(), 3);
    EXPECT_EQ(BagStock::GetNumDailyBags(), 0);
    ++SessionVars::instance->currentTimestamp;
    EXPECT_EQ(BagStock::GetNumDailyBags(), 1);
    EXPECT_EQ(Stored("DAILY_BAGS_OPENED"), 1);
}

}  // namespace
}  // namespace dunkora
