/*
 * Checks the box that sells missing cash for gold and then completes the purchase that needed it.
 * Each offer carries a callback that spends the cash, so a test sees both the wallet and whether
 * the purchase went through.
 */
#include "core/model/Currency.h"
#include "roster/store/CurrencyExchangeBox.h"
#include "support/MenuTest.h"

namespace dunkora {
namespace {

class CurrencyExchangeBoxTest : public MenuTest {
protected:
    void Offer(int price, int goldCap) {
        box = Scene::Find("Dialogs")->GetInChildren<CurrencyExchangeBox>();
        // Adds the result of the spending, so a purchase that fails is not counted.
        box->Offer({price, goldCap, "test", "test", [this, price] { bought += Currency::SpendCash(price); }});
        Wait(0.3);
    }

    Ref<CurrencyExchangeBox> box;
    int bought = 0;
};

TEST_F(CurrencyExchangeBoxTest, SellsExactlyTheMissingCashAndCompletesThePurchase) {
    OpenMenu({{"CASH", 1000}, {"GOLD", 17}});
    // 1950 - 1000 leaves 950 to buy, for 2 gold. The next offer finds no cash and costs its full
    // cap of 15, which uses up the 17.
    Offer(1950, 6);
    EXPECT_TRUE(IsTextVisible("950") && IsTextVisible("2"));
    Tap("ExchangeButton");
    Offer(12'000, 15);
    EXPECT_TRUE(IsTextVisible("12,000"));
    Tap("ExchangeButton");

    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Currency::GetCurrentGold(), 0);
    EXPECT_EQ(Currency::GetCurrentCash(), 0);
    EXPECT_FALSE(box->object().IsActive());

    Offer(100, 0);
    PressKey(Key::Escape);
    Wait(0.1);
    EXPECT_FALSE(box->object().IsActive());
}

TEST_F(CurrencyExchangeBoxTest, StaysOpenWhenGoldIsShortAndChargesNoneOnceTheCashIsThere) {
    OpenMenu({{"CASH", 1000}, {"GOLD", 1}});
    Offer(1950, 6);
    Tap("ExchangeButton");
    UntilText("FREE GOLD", 1);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Currency::GetCurrentCash(), 1000);
    EXPECT_TRUE(box->object().IsActive());

    Currency::AddCash(1000, "test");
    // The wallet now holds 2000, so the purchase needs no exchange: the gold stays and 50 cash is
    // left.
    box->ExchangeOnClick();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Currency::GetCurrentGold(), 1);
    EXPECT_EQ(Currency::GetCurrentCash(), 50);
}

}  // namespace
}  // namespace dunkora
