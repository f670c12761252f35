#pragma once

#include <string_view>

namespace dunkora {

/// The user's unopened supply bags, and the timer of the free daily bag.
class BagStock {
public:
    enum Kind : int { STANDARD, PREMIUM, DAILY };

    static constexpr char kNumStandardBagsKey[] = "NUM_STANDARD_BAGS";
    static constexpr char kNumPremiumBagsKey[] = "NUM_PREMIUM_BAGS";

    static int GetNumStandardBags();
    static int GetNumPremiumBags();
    /// 1 when the daily bag is due and the user has won enough matches to be offered it, else 0.
    static int GetNumDailyBags();
    static int GetNumBags(Kind kind);
    static bool IsDailyBagUnlocked();
    /// Negative once the time has passed.
    static int SecondsUntilDailyBagAvailable();

    static void UseStandardBag();
    static void UsePremiumBag();
    /// Restarts the daily bag's timer.
    static void UseDailyBag();

    /// `method` names the source for the revenue counters.
    static void AddStandardBags(int amt, std::string_view method);
    static void AddStandardBag(std::string_view method) { AddStandardBags(1, method); }
};

}  // namespace dunkora
