#pragma once

#include <string_view>

namespace dunkora {

/// The wallet: cash, gold, zindles and experience, each stored and mirrored as it changes.
///
/// A grant names its source (`method`), which becomes part of a revenue counter's key, and returns the new balance.
/// A spend that would overdraw changes nothing and returns false.
class Currency {
public:
    static constexpr char kGoldKey[] = "GOLD";
    static constexpr int kXpPerLevel = 500;

    static int GetCurrentCash();
    static int AddCash(int amount, std::string_view method);
    static bool SpendCash(int amount);

    static int GetCurrentGold();
    static int AddGold(int amount, std::string_view method);
    static bool SpendGold(int amount, std::string_view itemType);

    static int GetNumZindles();
    static int AddZindles(int amount, std::string_view method);
    static bool UseZindle();

    static int GetCurrentXp();
    /// The caller detects a level-up and pays its rewards.
    static int AddXp(int amount);
    static bool SpendXp(int amount);

    static int GetXpLevelForXp(int xp) { return xp / kXpPerLevel + 1; }
    static int GetCurrentXpLevel();
    /// How far into the current level the user is, from 0 up to 1.
    static float GetCurrentXpLevelProgress();
    static int GetCurrentXpLevelGoldReward() { return 0; }
    static int GetCurrentXpLevelCashReward() { return 0; }
    static int GetCurrentXpLevelZindlesReward() { return 1; }

    /// The gold that stands in for missing cash: at least 1, and at most `maxGoldPrice` when that is above 0.
    static int GetCashGoldPrice(int cash, int maxGoldPrice);

    /// Grants what a new install starts with.
    static void SetStartingAmounts();
};

}  // namespace dunkora
