/*
 * Checks stat upgrade prices and the order in which idle upgrade types are suggested. The price
 * test compares plain calls with a table, while the suggestion test stores levels first and then
 * starts timed upgrades, so that each purchase moves the suggestion on.
 */
#include "roster/model/Players.h"
#include "roster/model/Upgrades.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using UpgradesTest = ModelTest;

TEST(UpgradePrices, FollowTheLowestLevelAndTheMultiplier) {
    // Levels 0 and 1 cost the same, and a multiplier below 1 counts as 1. Level 2 at x3 gives 4 *
    // 3 = 12 gold, 12 - 1 = 11 to speed up and 1950 * 3 = 5850 cash.
    const struct {
        int level, multiplier, instantGold, speedGold, cash;
    } cases[] = {{0, 1, 2, 1, 650},  {1, 1, 2, 1, 650},    {2, 1, 4, 3, 1950}, {3, 1, 6, 5, 2600},
                 {4, 1, 8, 7, 3250}, {2, 3, 12, 11, 5850}, {0, 0, 2, 1, 650},  {0, -4, 2, 1, 650}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " x" << c.multiplier);
        EXPECT_EQ(upgrades::Prices(Player::SPEED_UPGRADE, c.level, c.multiplier),
                  (UpgradePrices{c.instantGold, 0, c.speedGold}));
        EXPECT_EQ(upgrades::Prices(Player::DEFENSE_UPGRADE, c.level, c.multiplier),
                  (UpgradePrices{c.instantGold, c.cash, 0}));
    }
    // 3250 * 2,000,000,000 does not fit in 32 bits, so the price must not wrap to a negative one.
    EXPECT_GT(upgrades::Prices(Player::DEFENSE_UPGRADE, 4, 2'000'000'000).timedCash, 0);
}

TEST_F(UpgradesTest, TheSuggestionIsTheFirstIdleTypeAtTheLowestLevel) {
    const Player player = Players::GetStarter(false, 0);
    // Shooting is one level ahead of the other three, which closes it until they catch up.
    for (const char* key : {"PLAYER_SPEED_0", "PLAYER_JUMP_0", "PLAYER_DEFENSE_0"}) Store(key, 2);
    Store("PLAYER_SHOOTING_0", 3);
    EXPECT_FALSE(upgrades::IsOpen(player, Player::SHOOTING_UPGRADE));

    for (const int type : {Player::JUMP_UPGRADE, Player::SPEED_UPGRADE, Player::DEFENSE_UPGRADE}) {
        EXPECT_EQ(upgrades::SuggestedType(player), type);
        player.BuyStatUpgradeByNum(type, false, false);
    }
    EXPECT_EQ(upgrades::SuggestedType(player), Player::DEFENSE_UPGRADE) << "the last one, when all are running";
}

}  // namespace
}  // namespace dunkora
