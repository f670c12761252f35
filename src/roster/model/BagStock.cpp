/*
 * Counts unopened bags in the preferences and decides when the free daily bag is due. Standard and
 * premium bags are stored numbers, while the daily bag is worked out from a cooldown and the
 * number of wins. Using or adding bags also feeds the revenue counters, except that using a
 * standard bag reports nothing.
 */
#include "roster/model/BagStock.h"

#include "ads/model/RevenueTracker.h"
#include "core/model/Cooldown.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Stats.h"

namespace dunkora {
namespace {

constexpr Cooldown kDailyBag{"NEXT_DAILY_BAG_TS"};
constexpr int kDailyBagSeconds = 86'200;  // Just under a day, so a daily habit does not creep later and later.
constexpr int kWinsForDailyBag = 2;

}  // namespace

int BagStock::GetNumStandardBags() {
    return PlayerPrefsHelper::GetInt(kNumStandardBagsKey);
}

int BagStock::GetNumPremiumBags() {
    return PlayerPrefsHelper::GetInt(kNumPremiumBagsKey);
}

int BagStock::GetNumDailyBags() {
    return IsDailyBagUnlocked() && kDailyBag.IsOver() ? 1 : 0;
}

int BagStock::GetNumBags(Kind kind) {
    if (kind == DAILY) return GetNumDailyBags();
    return kind == PREMIUM ? GetNumPremiumBags() : GetNumStandardBags();
}

bool BagStock::IsDailyBagUnlocked() {
    return Stats::GetNumWins() >= kWinsForDailyBag;
}

// Looks at the timer alone, so it can report a passed time while the wins still lock the bag.
int BagStock::SecondsUntilDailyBagAvailable() {
    return kDailyBag.SecondsLeft();
}

void BagStock::UseStandardBag() {
    PlayerPrefsHelper::TakeInt(kNumStandardBagsKey, 1, kMirrored);
}

void BagStock::UsePremiumBag() {
    // The opening is counted only if a bag was really taken.
    if (PlayerPrefsHelper::TakeInt(kNumPremiumBagsKey, 1, kMirrored)) RevenueTracker::OpenedPremiumBag();
}

void BagStock::UseDailyBag() {
    kDailyBag.Start(kDailyBagSeconds);
    RevenueTracker::OpenedDailyBag();
}

void BagStock::AddStandardBags(int amt, std::string_view method) {
    PlayerPrefsHelper::AddInt(kNumStandardBagsKey, amt, kMirrored);
    RevenueTracker::AddedStandardBags(amt, method);
}

}  // namespace dunkora
