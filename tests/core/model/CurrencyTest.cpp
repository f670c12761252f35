/*
 * Checks the player's balances of cash, gold, XP and zindles, both through the values Currency
 * returns and through the keys it stores. Additions name a source, which becomes part of a counter
 * key and also decides whether a later gold spend is reported as an event. The last test covers
 * pure rules and needs no stored state, so it uses no fixture.
 */
#include <climits>

#include "core/model/Currency.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CurrencyTest = ModelTest;

TEST_F(CurrencyTest, ANewInstallsWalletIsThereAtTheNextLaunch) {
    Currency::SetStartingAmounts();
    // Relaunching between the write and the reads proves that the amounts were stored and not
    // merely held in memory.
    Relaunch();
    EXPECT_EQ(Currency::GetCurrentCash(), 500);
    EXPECT_EQ(Currency::GetCurrentGold(), 6);
    EXPECT_EQ(Currency::GetCurrentXpLevel(), 1);
    EXPECT_FLOAT_EQ(Currency::GetCurrentXpLevelProgress(), 0.45f);
    EXPECT_EQ(Stored("CASH_REV_startingAmount"), 500);
    EXPECT_EQ(Stored("GOLD_REV_startingAmount"), 6);
}

TEST_F(CurrencyTest, SpendsNeverOverdraw) {
    Currency::SetStartingAmounts();
    EXPECT_FALSE(Currency::SpendGold(7, "bag"));
    EXPECT_FALSE(Currency::SpendCash(501));
    EXPECT_FALSE(Currency::UseZindle());
    EXPECT_EQ(Stored("GOLD"), 6);
    EXPECT_EQ(Stored("CASH"), 500);

    // Each spend now takes exactly what is there, 6 of 6 gold and 500 of 500 cash, so a balance
    // may reach 0 but not pass it. The collected counter stays at 1 after the zindle is used.
    Currency::AddZindles(1, "levelUp");
    EXPECT_TRUE(Currency::SpendGold(6, "bag"));
    EXPECT_TRUE(Currency::SpendCash(500));
    EXPECT_TRUE(Currency::UseZindle());
    for (const char* key : {"GOLD", "CASH", "ZINDLES"}) EXPECT_EQ(Stored(key), 0) << key;
    EXPECT_EQ(Stored("ZINDLES_COLLECTED_levelUp"), 1);
}

TEST_F(CurrencyTest, BalancesAndCountersStopAtTheTop) {
    // Adding 5 to INT_MAX - 1 would overflow an int, so both the balance and the counter for the
    // source stop at INT_MAX. A negative amount is then subtracted from that limit as usual.
    Currency::AddCash(INT_MAX - 1, "zindle");
    EXPECT_EQ(Currency::AddCash(5, "zindle"), INT_MAX);
    EXPECT_EQ(Stored("CASH_REV_zindle"), INT_MAX);
    EXPECT_EQ(Currency::AddCash(-7, "zindle"), INT_MAX - 7);
}

TEST_F(CurrencyTest, OnlyTheFirstSpendAfterGoldFromAnAdIsReported) {
    Currency::AddGold(50, "bonusReward");
    Currency::SpendGold(1, "bag");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Currency::AddGold(5, "rewVid");
    Currency::SpendGold(10, "bag");
    Currency::SpendGold(1, "bag");
    EXPECT_THAT(TakeEvents(), ElementsAre("SPENT_REWVID_GOLD itemType:bag spentAmount:10 goldReceived:5"));

    // With gold from both sources pending, one spend yields one event, for the offerwall and its
    // 100 gold, not 105. The second spend reports nothing, so the 5 from the video does not wait
    // for its turn.
    Currency::AddGold(100, "offerwall");
    Currency::AddGold(5, "rewVid");
    Currency::SpendGold(2, "grip");
    Currency::SpendGold(2, "grip");
    EXPECT_THAT(TakeEvents(), ElementsAre("SPENT_LARGE_OFFERWALL_GOLD itemType:grip spentAmount:2 goldReceived:100"));
}

TEST(CurrencyRules, LevelsAndTheGoldPriceOfCash) {
    const int levels[][2] = {{0, 1}, {499, 1}, {500, 2}, {1499, 3}};
    for (const auto [xp, level] : levels) EXPECT_EQ(Currency::GetXpLevelForXp(xp), level) << xp;

    // Columns are cash, cap and expected gold. A cap of 0 means no cap, 25 holds the price of
    // 40,000 at 25, and even a negative amount costs 1.
    const int prices[][3] = {{100, 0, 1},  {200, 0, 1},     {600, 0, 2}, {1000, 0, 2},
                             {1400, 0, 4}, {40000, 25, 25}, {-900, 0, 1}};
    for (const auto [cash, cap, gold] : prices) EXPECT_EQ(Currency::GetCashGoldPrice(cash, cap), gold) << cash;
}

}  // namespace
}  // namespace dunkora
