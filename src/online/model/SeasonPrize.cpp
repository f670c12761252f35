/*
 * Turns a league rank into a prize by looking it up in an ordered tier table, then pays that prize
 * into the stored balances.
 */
#include "online/model/SeasonPrize.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/model/Currency.h"
#include "core/model/PlayerPrefsHelper.h"
#include "roster/model/BagStock.h"

namespace dunkora {
namespace {

using enum SeasonPrize::Type;

struct Tier {
    int lastRank;
    SeasonPrize prize;
};

// Sorted by ascending lastRank, which the binary search relies on. The open-ended last tier means
// that a search never runs off the end.
constexpr std::array kTiers = {
    Tier{1, {Gold, 250, 10}},
    Tier{10, {PremiumBag, 10, 10}},
    Tier{50, {StandardBag, 10, 10}},
    Tier{100, {Gold, 20, 10}},
    Tier{500, {Gold, 15, 10}},
    Tier{1000, {Gold, 1, 10}},
    Tier{std::numeric_limits<int>::max(), {Gold, 1, 0}},
};

}  // namespace

SeasonPrize SeasonPrize::ForRank(int rank) {
    // Finds the first tier whose lastRank is not below the rank: rank 7 passes 1 and stops at 10,
    // so it wins 10 premium bags and 10 bonus gold.
    return std::ranges::lower_bound(kTiers, rank, {}, &Tier::lastRank)->prize;
}

void SeasonPrize::Pay() const {
    if (type != Gold) {
        const char* stock = type == PremiumBag ? BagStock::kNumPremiumBagsKey : BagStock::kNumStandardBagsKey;
        PlayerPrefsHelper::AddInt(stock, amount, kMirrored);
    }
    // A gold prize and its bonus go in as one sum, 250 + 10 = 260 for rank 1; a bag prize adds the
    // bonus alone.
    PlayerPrefsHelper::AddInt(Currency::kGoldKey, bonusGold + (type == Gold ? amount : 0), kMirrored);
}

}  // namespace dunkora
