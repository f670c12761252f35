/*
 * Plays through the deals tab and the wardrobe by tapping buttons as a user would, then compares
 * what the screen shows with the wallet, supplies, items and preferences behind it. Each test
 * starts from OpenMenu with the stored values it needs and moves on by taps and waits. The bag
 * tests depend on one order: the contents are granted when the bag is used, and the cards and the
 * top bar reveal them afterwards.
 */
#include <numeric>

#include "core/menu/TopNavBar.h"
#include "core/model/Currency.h"
#include "core/model/Navigation.h"
#include "core/model/NotificationQueue.h"
#include "core/model/SessionVars.h"
#include "match/flow/GameController.h"
#include "platform/text/Strings.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "presentation/look/PlayerVisual.h"
#include "presentation/model/CharacterSprites.h"
#include "roster/bags/DealBag.h"
#include "roster/bags/DealsScreen.h"
#include "roster/model/CustomItems.h"
#include "support/MenuTest.h"

namespace dunkora {
namespace {

class BagsTest : public MenuTest {
protected:
    // Looks the button up once and taps the same spot twice, so the second tap lands there even if
    // the first one has moved or disabled the button. The ASSERT leaves only this helper; the
    // calling test runs on.
    void DoubleTap(std::string_view name) {
        const auto buttons = LiveButtons();
        const auto button = std::ranges::find_if(buttons, [&](const SeenButton& seen) { return seen.Matches(name); });
        ASSERT_NE(button, buttons.end()) << name;
        TapAt(button->middle);
        TapAt(button->middle);
    }

    /// Money and supplies, added up as the cards count them.
    static int Amounts() {
        int sum = Currency::GetCurrentGold() + Currency::GetCurrentCash();
        for (int kind = 0; kind < Supplies::kNumKinds; ++kind) sum += Supplies::GetItemAmount(kind);
        return sum;
    }

    static int OwnedItems() {
        std::size_t sum = 0;
        for (int kind = 0; kind < CustomItems::kNumKinds; ++kind)
            sum += CustomItems::instance->GetOwnedItems(kind).size();
        return static_cast<int>(sum);
    }

    // Reads the amounts from texts such as "X 1,500": the comma is erased from the loop's own
    // copy, the first two characters are skipped and 1500 is left. Cards that show an item have no
    // such text and add nothing to the list.
    static std::vector<int> AmountsOnCards() {
        std::vector<int> amounts;
        for (SeenText text : VisibleTexts()) {
            if (!text.shown.starts_with("X ")) continue;
            std::erase(text.shown, ',');
            amounts.push_back(std::stoi(text.shown.substr(2)));
        }
        return amounts;
    }
};

TEST_F(BagsTest, EveryCardGrantsWhatItShowsOnceHoweverOftenItIsTapped) {
    constexpr int kBags = 6;
    OpenMenu({{"NUM_STANDARD_BAGS", kBags}});
    for (int bag = 0; bag < kBags; ++bag) {
        const int amountsBefore = Amounts(), itemsBefore = OwnedItems();
        Tap("TabDeals");
        Wait(1);  // The examples turn.
        Tap("OpenBagButton");
        // All of it comes with the bag's use, in one write, before a card is seen.
        const int amountsGranted = Amounts(), itemsGranted = OwnedItems();
        DoubleTap("Bag");
        Wait(1);
        for (const char* card : {"Card0", "Card1", "Card2"}) DoubleTap(card);
        Wait(0.5);

        const std::vector<int> shown = AmountsOnCards();
        EXPECT_EQ(amountsGranted - amountsBefore, std::reduce(shown.begin(), shown.end()));
        // Of the three cards, those without an amount must be items: if two show amounts, one item
        // was gained.
        EXPECT_EQ(itemsGranted - itemsBefore, 3 - std::ssize(shown));
        // The totals must still be those read before the first card was tapped, so neither turning
        // a card nor tapping it twice may grant anything more.
        EXPECT_EQ(Amounts(), amountsGranted);
        EXPECT_EQ(OwnedItems(), itemsGranted);
        Tap("DoneButton");
    }
    EXPECT_TRUE(RunUntil([] { return CanTap("BuyBagButton"); }, 1));
}

TEST_F(BagsTest, TheTopBarShowsACardsMoneyOnlyOnceItIsTurned) {
    constexpr double kCounted = 4;  // The bar's count of a gain has ended.
    OpenMenu({{"GOLD", 10}});
    TopNavBar& bar = *Scene::FindFirst<TopNavBar>();
    Tap("TabDeals");
    Wait(0.5);
    Tap("BuyBagButton");
    const int gold = Currency::GetCurrentGold(), cash = Currency::GetCurrentCash();
    // Without money in the bag the bar would read zero before and after the turn, and the test
    // would prove nothing.
    ASSERT_GT(gold + cash, 0) << "this launch's first bag holds no money";
    Tap("Bag");
    // As any change to the wallet would.
    bar.UpdateCurrencyDisplay();
    Wait(kCounted);
    EXPECT_EQ(bar.goldNum->Shown(), "0");
    EXPECT_EQ(bar.cashNum->Shown(), "0");

    for (const char* card : {"Card0", "Card1", "Card2"}) Tap(card);
    Wait(kCounted);
    EXPECT_EQ(bar.goldNum->Shown(), FormatThousands(gold));
    EXPECT_EQ(bar.cashNum->Shown(), FormatThousands(cash));
}

TEST_F(BagsTest, NothingLeadsAwayBeforeEveryCardIsTurned) {
    OpenMenu({{"NUM_STANDARD_BAGS", 1}});
    Tap("TabDeals");
    // Gives the Escape press below a back action, so that staying on the screen is not merely due
    // to having nowhere to go.
    Navigation().currentBackAction = backAction::CurrentTab;
    Tap("OpenBagButton");
    Tap("Bag");
    // Queued while the bag is open. It has to survive the wait and appear once the last card is
    // turned and the screen is left.
    NotificationQueue::instance->Add(SessionVars::Now(), Notification::UPGRADE_FINISHED, 0);
    Wait(1);
    for (const char* card : {"Card0", "Card1"}) DoubleTap(card);
    PressKey(Key::Escape);
    Wait(6);
    EXPECT_EQ(Navigation().currentScreenNum, screenEnum::OpenBag);
    for (const char* way : {"BackButton", "DoneButton", "CUSTOMIZE", "OneMoreButton", "TabHome", "UPGRADE AGAIN"})
        EXPECT_FALSE(CanTap(way)) << way;

    Tap("Card2");
    Tap("DoneButton", 1.5);
    UntilText("UPGRADE FINISHED", 1);
}

TEST_F(BagsTest, TheDailyBagOpensOnlyWhenItIsDue) {
    OpenMenu({{"NUM_WINS", 1}, {"GOLD", 20}});
    Tap("TabHome");
    Tap("DailyBagButton");
    UntilText("DAILY BAG LOCKED", 1);
    // Calls Buy directly, past the buttons, to show that the bag itself refuses: no screen opens
    // and the 20 gold stay.
    Scene::FindFirst<DealBag>()->Buy(false);
    EXPECT_EQ(Navigation().currentScreenNum, screenEnum::NotSet);
    EXPECT_EQ(Currency::GetCurrentGold(), 20);

    OpenMenu({{"NEXT_DAILY_BAG_TS", SessionVars::Now() + 15}});
    Tap("TabHome");
    Tap("DailyBagButton");
    UntilText("NEXT BAG IN", 1);
    // The limit of 16 outlasts the 15 seconds set above, so the button must become available by
    // itself while the menu stays open.
    Tap("OpenBagButton", 16);
}

TEST_F(BagsTest, LeavingTheTabDuringASelectionDoesNotStrandThePanel) {
    OpenMenu();
    Tap("TabDeals");
    // Follows the first tap without a Wait, so the tab is left while its panel may still be
    // scaling. After the return the panel must reach full size again.
    Tap("TabHome");
    Tap("TabDeals");
    Wait(0.5);
    EXPECT_EQ(Scene::FindFirst<DealsScreen>()->offerArea->LocalScale(), Vec2(1));
}

TEST_F(BagsTest, TheLastOfAllJerseysCanBeReachedAndIsWornOnCourt) {
    OpenMenu();
    for (CustomItem& jersey : CustomItems::instance->GetItems(CustomItems::JERSEY)) jersey.Claim();
    Tap("CUSTOMIZE");
    Tap("JERSEY");
    UntilText("444 / 444", 1);
    auto& list = *Scene::Find<ScrollView>("Wardrobe");
    // The list stands for 444 jerseys but keeps fewer than 50 children, so an item has to be
    // scrolled to before its button exists.
    EXPECT_LT(list.Content().Children().size(), 50u);

    list.SetNormalizedPosition(Anchor::BottomLeft);
    Wait(0.1);
    std::vector<SeenButton> buttons = LiveButtons();
    std::erase_if(buttons, [](const SeenButton& button) { return !button.Matches("EquipButton"); });
    ASSERT_EQ(buttons.size(), 14u);
    // Picks the lowest row and, within it, the rightmost button. The factor 100 makes a difference
    // in height outweigh one in x, and the minus sign is there because y grows upwards.
    TapAt(std::ranges::max(buttons, {}, [](const SeenButton& b) { return b.middle.x - 100 * b.middle.y; }).middle);
    UntilText("ACTIVE", 1);
    // Numbers start at zero, so the last of 444 jerseys is 443.
    EXPECT_EQ(Prefs().GetInt("CUSTOM_ITEM_1_ACTIVE"), 443);

    // On to the court the way a user goes: back, to the map, and into practice.
    Tap("BackButton");
    Tap("TabTour");
    // The map opens on the bracket of the tournament at hand.
    Tap("CloseTournamentButton");
    Tap("PracticePin");
    Tap("PracticeMenButton");
    UntilScene("GamePlay");
    Wait(1);
    const CustomItem& last = CustomItems::instance->GetItems(CustomItems::JERSEY).back();
    EXPECT_EQ(Scene::FindFirst<GameController>()->playerVisual->jersey->color,
              CharacterSprites::Get().ClothingColor(last.color));
}

}  // namespace
}  // namespace dunkora
