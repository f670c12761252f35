#pragma once

#include <string>
#include <string_view>

namespace dunkora {

/// Lifetime totals of what the user received, by currency and source. They are mirrored, so that the back-end can see
/// where the economy's money comes from.
class RevenueTracker {
public:
    static void AddedGold(int amount, std::string_view source);
    static void AddedCash(int amount, std::string_view source);
    static void AddedZindles(int amount, std::string_view source);
    static void AddedStandardBags(int amount, std::string_view source);

    static void OpenedPremiumBag();
    static void OpenedDailyBag();
    static void PurchasedBag();

    static void Track(const std::string& key, int amount);
};

}  // namespace dunkora
