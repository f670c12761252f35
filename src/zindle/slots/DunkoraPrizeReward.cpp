/*
 * Pays a prize and shows it, then hides the pop-up shortly after the close button is pressed.
 */
#include "zindle/slots/DunkoraPrizeReward.h"

#include <string>

#include "core/audio/GameSounds.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "zindle/model/BallInPlay.h"

namespace dunkora {
namespace {

using enum PrizeSlot::SlotType;

constexpr float kCloseDelaySeconds = 0.15f;

}  // namespace

void DunkoraPrizeReward::SetReward(const PrizeSlot& slot) {
    // Pay has no guard against repeats, so a second call for the same ball would pay twice.
    BallInPlay::Pay(slot);
    cashIcon->SetActive(slot.type == CashPrize);
    goldIcon->SetActive(slot.type == GoldPrize);
    bagIcon->SetActive(slot.type == BagPrize);
    amount->SetText(std::string(slot.label));
    closeButton->SetInteractable(true);
}

void DunkoraPrizeReward::CloseOnClick() {
    GameSounds::instance->Play_select();
    // Blocks further presses during the 0.15 s before the pop-up hides; SetReward enables the
    // button again for the next prize.
    closeButton->SetInteractable(false);
    Invoke(kCloseDelaySeconds, [this] { object().SetActive(false); });
}

}  // namespace dunkora
