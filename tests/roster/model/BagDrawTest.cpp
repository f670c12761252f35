/*
 * Draws a large number of bag rewards from a fixed seed and compares their distribution with the
 * expected odds. Each test calls Draw first, which replaces the shared list of rewards, and then
 * examines that list as often as it likes. The share checks work on a subset chosen by a key, so a
 * percentage refers to that subset and not to all draws.
 */
#include <map>

#include "platform/scene/Random.h"
#include "roster/model/BagDraw.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Supplies.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using Prize = BagReward::Type;

class BagDrawTest : public ModelTest {
protected:
    void Draw(BagDraw draw) {
        constexpr int kDraws = 200'000;
        // Seeding before each series makes the results repeatable and independent of what ran
        // earlier.
        Random::Seed(7);
        rewards.clear();
        for (int i = 0; i < kDraws; ++i) rewards.push_back(DrawBagReward(*CustomItems::instance, draw));
    }

    /// Checks how the rewards that `key` gives a value for are shared out among those values, in percent.
    void ExpectShares(const std::function<std::optional<int>(const BagReward&)>& key,
                      const std::map<int, double>& expected) {
        std::map<int, int> counts;
        int total = 0;
        // Rewards without a value count towards neither the shares nor the total.
        for (const BagReward& reward : rewards)
            if (const auto value = key(reward)) ++counts[*value], ++total;
        // Has to come before the loop below, since counts[value] inserts a zero for a value that
        // was never drawn. It also catches values that nobody expected.
        EXPECT_EQ(counts.size(), expected.size());
        for (const auto& [value, percent] : expected) EXPECT_NEAR(100.0 * counts[value] / total, percent, 1) << value;
    }

    void ExpectAmounts(Prize type, const std::map<int, double>& expected) {
        ExpectShares([type](auto& r) { return r.type == type ? std::optional(r.amount) : std::nullopt; }, expected);
    }

    std::vector<BagReward> rewards;
};

TEST_F(BagDrawTest, StandardOdds) {
    Draw({});
    // A card that tried for an item counts as an item here, even where it fell back to something
    // else.
    ExpectShares([](auto& r) { return int(r.attemptedKind ? Prize::Item : r.type); },
                 {{int(Prize::Gold), 25}, {int(Prize::Cash), 25}, {int(Prize::Supply), 25}, {int(Prize::Item), 25}});
    ExpectAmounts(Prize::Gold, {{1, 20}, {2, 50}, {4, 10}, {6, 10}, {8, 10}});
    // Cash is 750 times and supplies are twice the gold amounts, with the same odds: 1, 2, 4, 6, 8
    // gold match 750, 1500, 3000, 4500, 6000 cash. The premium amounts follow the same ratios.
    ExpectAmounts(Prize::Cash, {{750, 20}, {1500, 50}, {3000, 10}, {4500, 10}, {6000, 10}});
    ExpectAmounts(Prize::Supply, {{2, 20}, {4, 50}, {8, 10}, {12, 10}, {16, 10}});
    ExpectShares([](auto& r) { return r.type == Prize::Supply ? std::optional(r.supply) : std::nullopt; },
                 {{Supplies::GRIP, 25}, {Supplies::CHALK, 25}, {Supplies::PROTEIN, 25}, {Supplies::DRINK, 25}});
    ExpectShares([](auto& r) { return r.attemptedKind; }, {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}});
}

TEST_F(BagDrawTest, PremiumBagsPayMoreAndHoldNoPlainItems) {
    Draw({.premium = true});
    ExpectAmounts(Prize::Gold, {{2, 20}, {3, 50}, {6, 10}, {9, 10}, {12, 10}});
    ExpectAmounts(Prize::Cash, {{1500, 20}, {2250, 50}, {4500, 10}, {6750, 10}, {9000, 10}});
    ExpectAmounts(Prize::Supply, {{4, 20}, {6, 50}, {12, 10}, {18, 10}, {24, 10}});
    // Leaves out the grades worth 0 and 5, so a premium bag's items start at 10.
    EXPECT_TRUE(std::ranges::none_of(rewards, [](auto& r) { return r.item && r.item->goldValue < 10; }));
}

TEST_F(BagDrawTest, AForcedCardFindsANewItemOrFallsBackToMoney) {
    // With every ball owned, a card that tries for a ball can find nothing new and must take the
    // fallback.
    for (CustomItem& ball : CustomItems::instance->GetItems(CustomItems::BALL)) ball.owned = true;
    Draw({.forceItem = true});
    EXPECT_TRUE(std::ranges::all_of(
        rewards, [](auto& r) { return r.attemptedKind && r.type != Prize::Supply && !(r.item && r.item->owned); }));

    // With 88 retries a jersey is as good as always found, so the two grades come equally often.
    ExpectShares(
        [](auto& r) {
            const bool isJersey = r.item && r.item->type == CustomItems::JERSEY;
            return isJersey ? std::optional<int>(r.item->goldValue == 5) : std::nullopt;
        },
        {{false, 50}, {true, 50}});
    // Eight looks at 38 armbands, of which 22 plain and 14 better ones are to be had, all miss 1.3 % of the time.
    const auto armbands = [this](bool found) {
        return std::ranges::count_if(
            rewards, [found](auto& r) { return r.attemptedKind == CustomItems::ARM_BAND && bool(r.item) == found; });
    };
    // A tolerance of one point, as used for the shares, would accept anything from 0.32 to 2.32
    // here, so this check is tighter.
    EXPECT_NEAR(100.0 * armbands(false) / (armbands(false) + armbands(true)), 1.32, 0.2);
}

TEST_F(BagDrawTest, ExamplesShowLargeAmountsAndLittleCash) {
    Draw({.example = true});
    // The weights are 1, 2, 2, 2 out of 7, and the standard bag's smallest amount, 2, does not
    // occur.
    ExpectAmounts(Prize::Supply, {{4, 100 / 7.0}, {8, 200 / 7.0}, {12, 200 / 7.0}, {16, 200 / 7.0}});
    Draw({.premium = true, .example = true});
    ExpectAmounts(Prize::Gold, {{9, 50}, {12, 50}});
    // Only gold and cash remain after items and supplies are left out, and cash makes up 5 % of
    // them.
    ExpectShares([](auto& r) { return r.item || r.supply ? std::nullopt : std::optional<int>(r.type == Prize::Cash); },
                 {{false, 95}, {true, 5}});
}

}  // namespace
}  // namespace dunkora
