#pragma once

namespace dunkora {

/// What a rank in a finished league season wins.
struct SeasonPrize {
    enum class Type { Gold, StandardBag, PremiumBag };

    /// First place is rank 1.
    static SeasonPrize ForRank(int rank);

    /// Goes straight into the balances: a prize is no revenue source.
    void Pay() const;

    Type type = Type::Gold;
    int amount = 0;
    int bonusGold = 0;
};

}  // namespace dunkora
