/*
 * Turns each kind of receipt into a key and adds to the stored counter of that name through Track.
 * Where a source is given, it becomes the end of the key, so each distinct source string has its
 * own total and renaming one starts a new total.
 */
#include "ads/model/RevenueTracker.h"

#include <fmt/core.h>

#include "core/model/PlayerPrefsHelper.h"

namespace dunkora {

void RevenueTracker::AddedGold(int amount, std::string_view source) {
    // With the source "rewVid", 5 gold is added to GOLD_REV_rewVid.
    Track(fmt::format("GOLD_REV_{}", source), amount);
}

void RevenueTracker::AddedCash(int amount, std::string_view source) {
    Track(fmt::format("CASH_REV_{}", source), amount);
}

void RevenueTracker::AddedZindles(int amount, std::string_view source) {
    Track(fmt::format("ZINDLES_COLLECTED_{}", source), amount);
}

void RevenueTracker::AddedStandardBags(int amount, std::string_view source) {
    Track(fmt::format("STANDARD_BAGS_COLLECTED_{}", source), amount);
}

void RevenueTracker::OpenedPremiumBag() {
    Track("PREMIUM_BAGS_OPENED", 1);
}

void RevenueTracker::OpenedDailyBag() {
    Track("DAILY_BAGS_OPENED", 1);
}

// The back-end knows the counter by this spelling.
void RevenueTracker::PurchasedBag() {
    Track("PURCHSED_BAG", 1);
}

void RevenueTracker::Track(const std::string& key, int amount) {
    // The amount goes through unchecked, so a negative one would lower the total.
    PlayerPrefsHelper::AddInt(key, amount, kMirrored);
}

}  // namespace dunkora
