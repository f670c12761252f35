/*
 * Checks the item catalogue as a whole, then how ownership and the worn item pass through stored
 * preferences. After a relaunch the tests look items up again through the instance instead of
 * relying on earlier references.
 */
#include <map>
#include <set>
#include <tuple>

#include "roster/model/CustomItems.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using CustomItemsTest = ModelTest;

TEST_F(CustomItemsTest, TheCatalogueHasItsRaritiesAndNoTwoItemsLookAlike) {
    // One row for each kind, with the numbers of free, common, rare and epic items. The jersey row
    // adds up to 3 + 54 + 333 + 54 = 444.
    const int countsByRarity[][4] = {{3, 10, 47, 17}, {3, 54, 333, 54}, {2, 22, 9, 5}, {2, 27, 7, 5}, {2, 194, 50, 18}};
    for (int kind = 0; kind < CustomItems::kNumKinds; ++kind) {
        SCOPED_TRACE(kind);
        std::map<int, int> counts;
        std::set<std::tuple<int, int, int>> looks;
        for (const CustomItem& item : CustomItems::instance->GetItems(kind)) {
            ++counts[item.goldValue];
            EXPECT_TRUE(looks.emplace(item.color, item.overlaySprite, item.overlayColor).second) << item.num;
            EXPECT_LT(std::max(item.color, item.overlayColor), 170);
            EXPECT_LT(item.overlaySprite, kind == CustomItems::JERSEY ? 24 : 1);
            // Free items come first in each kind and are owned from the start: with 3 free ones,
            // numbers 0 to 2.
            EXPECT_EQ(item.owned, item.num < countsByRarity[kind][0]);
        }
        const auto [free, common, rare, epic] = countsByRarity[kind];
        EXPECT_EQ(counts, (std::map<int, int>{{0, free}, {5, common}, {10, rare}, {15, epic}}));
    }
}

TEST_F(CustomItemsTest, AClaimedItemIsOwnedAndWornAtTheNextLaunch) {
    CustomItem& jersey = CustomItems::instance->GetItems(CustomItems::JERSEY)[57];
    jersey.Claim();
    jersey.SetToActive(true);
    Relaunch();
    EXPECT_EQ(Stored("CUSTOM_ITEM_OWNED_1_57"), 1);
    EXPECT_EQ(Stored("NEW_CUSTOM_ITEM"), 1);
    // Owned items keep catalogue order, so 57 comes after the free jerseys 0 to 2.
    EXPECT_EQ(CustomItems::instance->GetOwnedItems(CustomItems::JERSEY).back()->num, 57);
    EXPECT_EQ(CustomItems::instance->GetActiveItem(CustomItems::JERSEY)->num, 57);
}

TEST_F(CustomItemsTest, NumbersOutsideTheCatalogueAreHarmless) {
    // Shoes number 0 to 263, so 264 is just past the end. Both bad values fall back to item 0.
    for (const int stored : {-1, 264}) {
        Store("CUSTOM_ITEM_4_ACTIVE", stored);
        const CustomItem& shoes = *CustomItems::instance->GetActiveItem(CustomItems::SHOES);
        EXPECT_EQ(std::tuple(shoes.num, shoes.color, shoes.overlayColor), std::tuple(0, 16, 4));
    }
    EXPECT_TRUE(CustomItems::instance->GetItems(7).empty());
    EXPECT_EQ(CustomItems::instance->GetActiveItem(7), nullptr);
}

}  // namespace
}  // namespace dunkora
