/*
 * Keeps the stock of consumables as integers in the preferences, under a prefix joined to the
 * kind's number. Changes of stock go through AddItem and UseItem, which write it mirrored, while
 * the free-sample flags are written locally only.
 */
#include "roster/model/Supplies.h"

#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"

namespace dunkora {
namespace {

constexpr char ITEM_KEY[] = "ITEM_";
constexpr char COLLECTED_FREE_KEY[] = "RECEIVED_SAMPLE_";

constexpr std::array<int, Supplies::kNumPowerups> kStartingPowerups{31, 20, 43};

}  // namespace

// The number becomes part of a stored key, so renumbering a Kind would attach saved stock to
// another item.
std::string Supplies::GetItemKey(int type) {
    return ITEM_KEY + std::to_string(type);
}

int Supplies::GetItemAmount(int type) {
    return PlayerPrefsHelper::GetInt(GetItemKey(type));
}

int Supplies::AddItem(int type, int amount) {
    const int stock = PlayerPrefsHelper::AddInt(GetItemKey(type), amount, kMirrored);
    FlurryAnalytics::LogPurchaseEvent("add_item", {{"type", type}, {"amount", amount}});
    return stock;
}

bool Supplies::UseItem(int type, int amount) {
    return PlayerPrefsHelper::TakeInt(GetItemKey(type), amount, kMirrored);
}

// Relies on GRIP, CHALK and PROTEIN following one another in the enum: slot 2 gives 1 + 2 = 3,
// PROTEIN.
int Supplies::GetSupplyByPowerupNum(int num) {
    return num >= 0 && num < kNumPowerups ? GRIP + num : OXYGEN;
}

bool Supplies::HasCollectedFreeSample(int type) {
    return PlayerPrefsHelper::GetInt(COLLECTED_FREE_KEY + std::to_string(type)) != 0;
}

void Supplies::SetCollectedFreeSample(int type) {
    PlayerPrefsHelper::SetInt(COLLECTED_FREE_KEY + std::to_string(type), 1, kLocalOnly);
}

// Adds to what is there, so calling it twice takes GRIP from 0 to 31 and then 62.
void Supplies::SetStartingAmounts() {
    for (int slot = 0; slot < kNumPowerups; ++slot) AddItem(GetSupplyByPowerupNum(slot), kStartingPowerups[slot]);
}

}  // namespace dunkora
