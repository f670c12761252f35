/*
 * Draws one card by weighted chance, changing neither the catalogue nor any balance. A single roll
 * picks the kind of card, and gold, cash and supplies then take their amount from one shared tier
 * table. An item draw samples the catalogue for something unowned and turns into a money draw when
 * it finds nothing. The grading methods work on the finished card, so it can be judged before it
 * is granted.
 */
#include "roster/model/BagDraw.h"

#include "platform/scene/Random.h"
#include "roster/model/CustomItems.h"
#include "roster/model/Supplies.h"

namespace dunkora {
namespace {

using Type = BagReward::Type;

// Shares of all cards, in percent. The rest are money.
constexpr int kItemShare = 25;
constexpr int kSupplyShare = 25;

constexpr int kCashChance = 50;
constexpr int kExampleKeepsCashChance = 10;
constexpr int kPlainItemChance = 50;
/// A draw gives up on a kind after one retry for this many of its items.
constexpr int kItemsPerRetry = 5;

constexpr int kCashPerTier = 750;
constexpr int kSuppliesPerTier = 2;

// Values of an item.
constexpr int kPremiumValue = 10;
constexpr int kRareValue = 15;
// The smallest amounts that count as large.
constexpr int kBigGold = 4;
constexpr int kBigCash = 4000;
constexpr int kBigSupply = 8;

struct Tier {
    int lowestRoll;
    int standard;
    int premium;
};

// Sorted from the highest roll down, because the first match wins. The last row must start at 0 so
// that every roll finds a tier. With rolls from 0 to 99, a standard draw gives 8 in 10% of cases
// and 2 in 50%.
constexpr Tier kTiers[] = {{90, 8, 12}, {80, 6, 9}, {70, 4, 6}, {20, 2, 3}, {0, 1, 2}};
constexpr int kLowestStandardExampleRoll = 65;
constexpr int kLowestPremiumExampleRoll = 80;

int DrawTier(BagDraw draw) {
    const int lowestExampleRoll = draw.premium ? kLowestPremiumExampleRoll : kLowestStandardExampleRoll;
    const int roll = Random::Int(draw.example ? lowestExampleRoll : 0, 100);
    const Tier& tier = *std::ranges::find_if(kTiers, [roll](const Tier& each) { return roll >= each.lowestRoll; });
    return draw.premium ? tier.premium : tier.standard;
}

BagReward DrawMoney(BagDraw draw) {
    // An example card stays cash in about 5% of money draws: 50% times 10%.
    const bool isCash = Random::Chance(kCashChance) && (!draw.example || Random::Chance(kExampleKeepsCashChance));
    const int tier = DrawTier(draw);
    return isCash ? BagReward{Type::Cash, kCashPerTier * tier} : BagReward{Type::Gold, tier};
}

BagReward DrawSupply(BagDraw draw) {
    const int kind = Random::Int(Supplies::GRIP, Supplies::kNumKinds);
    return {.type = Type::Supply, .amount = kSuppliesPerTier * DrawTier(draw), .supply = kind};
}

CustomItem* FindNewItem(std::span<CustomItem> items, bool premiumGrade) {
    const int count = static_cast<int>(items.size());
    // Counts down to 0 inclusive, so there is one try more than the retries: 12 items give 12 / 5
    // = 2 retries and 3 tries. Sampling can miss an unowned item that exists, so null does not
    // prove that the kind is complete.
    for (int retries = count / kItemsPerRetry; retries >= 0; --retries) {
        CustomItem& candidate = items[Random::Int(0, count)];
        if (!candidate.owned && (candidate.goldValue >= kPremiumValue) == premiumGrade) return &candidate;
    }
    return nullptr;
}

BagReward DrawItem(CustomItems& catalogue, BagDraw draw) {
    const int kind = Random::Int(0, CustomItems::kNumKinds);
    // A premium draw insists on premium grade; a standard one asks for it half the time.
    CustomItem* item = FindNewItem(catalogue.GetItems(kind), draw.premium || !Random::Chance(kPlainItemChance));
    BagReward reward = item ? BagReward{.type = Type::Item, .item = item} : DrawMoney(draw);
    // Set after the choice so that the money fallback carries it too.
    reward.attemptedKind = kind;
    return reward;
}

}  // namespace

bool BagReward::IsJackpot() const {
    switch (type) {
        case Type::Gold: return amount >= kBigGold;
        case Type::Cash: return amount >= kBigCash;
        case Type::Supply: return amount >= kBigSupply;
        case Type::Item: return item->goldValue >= kRareValue;
    }
    return false;
}

bool BagReward::IsPremiumGrade() const {
    return item ? item->goldValue >= kPremiumValue : IsJackpot();
}

BagReward DrawBagReward(CustomItems& catalogue, BagDraw draw) {
    // Forcing 0 leads into the item branch, which can still end in money.
    const int roll = draw.forceItem ? 0 : Random::Int(0, 100);
    if (roll < kItemShare) return DrawItem(catalogue, draw);
    return roll < kItemShare + kSupplyShare ? DrawSupply(draw) : DrawMoney(draw);
}

}  // namespace dunkora
