/*
 * Keeps four balances as stored integers and holds nothing in memory, so each read goes back to
 * the preferences. A grant of cash, gold or zindles writes the new balance first and then tells
 * the trackers, while a gold spend reaches its tracker only once the balance has been taken. Level
 * and progress are worked out from the experience balance and move with it.
 */
#include "core/model/Currency.h"

#include <algorithm>

#include "ads/model/ConversionTracker.h"
#include "ads/model/RevenueTracker.h"
#include "core/model/PlayerPrefsHelper.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace dunkora {
namespace {

constexpr char kCashKey[] = "CASH";
constexpr char kZindlesKey[] = "ZINDLES";
constexpr char kXpKey[] = "XP";

constexpr float kCashPerGold = 400;
constexpr int kStartingXp = 225;
constexpr int kStartingCash = 500;
constexpr int kStartingGold = 6;
constexpr std::string_view kStartingSource = "startingAmount";

}  // namespace

int Currency::GetCurrentCash() {
    return PlayerPrefsHelper::GetInt(kCashKey);
}

int Currency::AddCash(int amount, std::string_view method) {
    const int balance = PlayerPrefsHelper::AddInt(kCashKey, amount, kMirrored);
    // The tracker gets the amount granted, even where the balance stops at the top of its range.
    RevenueTracker::AddedCash(amount, method);
    return balance;
}

bool Currency::SpendCash(int amount) {
    return PlayerPrefsHelper::TakeInt(kCashKey, amount, kMirrored);
}

int Currency::GetCurrentGold() {
    return PlayerPrefsHelper::GetInt(kGoldKey);
}

int Currency::AddGold(int amount, std::string_view method) {
    const int balance = PlayerPrefsHelper::AddInt(kGoldKey, amount, kMirrored);
    ConversionTracker::AddedGold(amount, method);
    RevenueTracker::AddedGold(amount, method);
    return balance;
}

bool Currency::SpendGold(int amount, std::string_view itemType) {
    if (!PlayerPrefsHelper::TakeInt(kGoldKey, amount, kMirrored)) return false;
    ConversionTracker::SpentGold(amount, itemType);
    return true;
}

int Currency::GetNumZindles() {
    return PlayerPrefsHelper::GetInt(kZindlesKey);
}

int Currency::AddZindles(int amount, std::string_view method) {
    const int balance = PlayerPrefsHelper::AddInt(kZindlesKey, amount, kMirrored);
    RevenueTracker::AddedZindles(amount, method);
    return balance;
}

bool Currency::UseZindle() {
    return PlayerPrefsHelper::TakeInt(kZindlesKey, 1, kMirrored);
}

int Currency::GetCurrentXp() {
    return PlayerPrefsHelper::GetInt(kXpKey);
}

int Currency::AddXp(int amount) {
    return PlayerPrefsHelper::AddInt(kXpKey, amount, kMirrored);
}

bool Currency::SpendXp(int amount) {
    return PlayerPrefsHelper::TakeInt(kXpKey, amount, kMirrored);
}

int Currency::GetCurrentXpLevel() {
    return GetXpLevelForXp(GetCurrentXp());
}

float Currency::GetCurrentXpLevelProgress() {
    const int xp = GetCurrentXp();
    Log::Debug("xp: {}", xp);
    // 725 xp leaves 225 of 500, which is 0.45 of the way through level 2. A negative stored
    // balance counts as 0, since % would keep its sign.
    return static_cast<float>(std::max(xp, 0) % kXpPerLevel) / kXpPerLevel;
}

int Currency::GetCashGoldPrice(int cash, int maxGoldPrice) {
    // 900 cash is 2.25 and costs 2 gold; 100 cash is 0.25, which rounds to 0 and is raised to 1.
    const int gold = std::max(RoundHalfEven(static_cast<float>(cash) / kCashPerGold), 1);
    return maxGoldPrice > 0 ? std::min(gold, maxGoldPrice) : gold;
}

// Adds to the balances and does not set them, so a second call would grant everything again.
void Currency::SetStartingAmounts() {
    AddXp(kStartingXp);
    AddCash(kStartingCash, kStartingSource);
    AddGold(kStartingGold, kStartingSource);
}

}  // namespace dunkora
