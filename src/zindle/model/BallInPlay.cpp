#include "zindle/model/BallInPlay.h"

#include <algorithm>
#include <vector>

#include "career/model/TourRequests.h"
#include "core/model/Currency.h"
#include "core/model/PlayerPrefsHelper.h"
#include "platform/storage/Preferences.h"
#include "roster/model/BagStock.h"

namespace dunkora {
namespace {

using enum PrizeSlot::SlotType;

/// 1 from the drop until the prize is paid.
constexpr char kInPlayKey[] = "ZINDLE_IN_PLAY";
/// The type and amount of the prize that the ball landed on, until it is paid.
constexpr char kLandedKey[] = "ZINDLE_LANDED";
/// Every prize paid, for the books.
constexpr char kNumPrizesKey[] = "NUM_ZINDLE_PRIZES";
constexpr char kSource[] = "zindle";
/// Of a zindle given back, for its revenue counter.
constexpr char kGivenBackSource[] = "unfinishedDrop";

/// A prize of the table only: a save can hold anything.
bool IsOnTheBoard(PrizeSlot::SlotType type, int amount) {
    const PrizeSlots table = SetupSlotsForDunkora();
    return std::ranges::any_of(table,
                               [&](const PrizeSlot& slot) { return slot.type == type && slot.amount == amount; });
}

}  // namespace

bool BallInPlay::Drop() {
    // A ball left unpaid by a board that closed under it.
    SettleUnfinished();
    if (!Currency::UseZindle()) return false;
    PlayerPrefsHelper::SetInt(kInPlayKey, 1, kLocalOnly);
    return true;
}

void BallInPlay::Land(const PrizeSlot& prize) {
    if (IsInPlay()) Use<Preferences>().SetIntArray(kLandedKey, {static_cast<int>(prize.type), prize.amount});
}

void BallInPlay::Pay(const PrizeSlot& prize) {
    if (prize.type == CashPrize) {
        Currency::AddCash(prize.amount, kSource);
    } else if (prize.type == GoldPrize) {
        PendingTourRequests().showGoldAnim = true;
        Currency::AddGold(prize.amount, kSource);
    } else if (prize.type == BagPrize) {
        BagStock::AddStandardBags(prize.amount, kSource);
    }
    PlayerPrefsHelper::AddInt(kNumPrizesKey, 1, kLocalOnly);
    Preferences& prefs = Use<Preferences>();
    prefs.DeleteKey(kInPlayKey);
    prefs.DeleteKey(kLandedKey);
}

void BallInPlay::SettleUnfinished() {
    Preferences& prefs = Use<Preferences>();
    if (!prefs.HasKey(kInPlayKey) && !prefs.HasKey(kLandedKey)) return;
    if (IsInPlay()) {
        const std::vector<int> landed = prefs.GetIntArray(kLandedKey);
        const auto type = static_cast<PrizeSlot::SlotType>(landed.empty() ? 0 : landed[0]);
        if (landed.size() == 2 && IsOnTheBoard(type, landed[1]))
            Pay({"", type, landed[1]});
        else
            Currency::AddZindles(1, kGivenBackSource);
    }
    prefs.DeleteKey(kInPlayKey);
    prefs.DeleteKey(kLandedKey);
}

bool BallInPlay::IsInPlay() {
    return PlayerPrefsHelper::GetInt(kInPlayKey) != 0;
}

}  // namespace dunkora
