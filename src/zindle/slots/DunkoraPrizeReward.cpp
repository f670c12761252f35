#include "zindle/slots/DunkoraPrizeReward.h"

#include <string>

#include "career/model/TourRequests.h"
#include "core/audio/GameSounds.h"
#include "core/model/Currency.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "roster/model/BagStock.h"

namespace dunkora {
namespace {

using enum PrizeSlot::SlotType;

constexpr char kSource[] = "zindle";
constexpr float kCloseDelaySeconds = 0.15f;

}  // namespace

void DunkoraPrizeReward::SetReward(const PrizeSlot& slot) {
    SaveReward(slot.type, slot.amount);
    cashIcon->SetActive(slot.type == CashPrize);
    goldIcon->SetActive(slot.type == GoldPrize);
    bagIcon->SetActive(slot.type == BagPrize);
    amount->SetText(std::string(slot.label));
    closeButton->SetInteractable(true);
}

void DunkoraPrizeReward::SaveReward(PrizeSlot::SlotType type, int quantity) {
    if (type == CashPrize) {
        Currency::AddCash(quantity, kSource);
    } else if (type == GoldPrize) {
        PendingTourRequests().showGoldAnim = true;
        Currency::AddGold(quantity, kSource);
    } else if (type == BagPrize) {
        BagStock::AddStandardBags(quantity, kSource);
    }
}

void DunkoraPrizeReward::CloseOnClick() {
    GameSounds::instance->Play_select();
    closeButton->SetInteractable(false);
    Invoke(kCloseDelaySeconds, [this] { object().SetActive(false); });
}

}  // namespace dunkora
