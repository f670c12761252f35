/*
 * Links the slot triggers, the dealt prizes and the tiles by one index, the slot number. A deal
 * shuffles a fresh table into slots and rebuilds the tiles from it; when a ball enters a trigger,
 * the same index finds its prize, which goes to the controller.
 */
#include "zindle/slots/PrizeSlotHolder.h"

#include "core/audio/GameVibrations.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/IListExtensions.h"
#include "core/model/Stats.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "zindle/board/Zindle.h"
#include "zindle/board/ZindleGameController.h"
#include "zindle/model/ZindleMode.h"
#include "zindle/slots/PrizeSlotUI.h"

namespace dunkora {
namespace {

constexpr int kDealsPerBall = 20;
constexpr float kDealSeconds = 0.025f;

}  // namespace

Routine PrizeSlotHolder::AnimateGenerateSlots(int ballNum) {
    for (int deal = 0; deal < kDealsPerBall; ++deal) {
        GenerateSlots(ballNum);
        // Each pass replaces the whole deal, so a ball landing before the routine ends could meet
        // other prizes than those finally shown.
        co_await Seconds(kDealSeconds);
    }
}

void PrizeSlotHolder::GenerateSlots(int ballNum) {
    slots = IsDunkoraBuild() ? SetupSlotsForDunkora() : SetupSlotsForZindle(ballNum);
    IListExtensions::Shuffle(slots);
    prizeSlotHolderUI->ClearSlots();
    for (int slotNum = 0; slotNum < kNumPrizeSlots; ++slotNum) prizeSlotHolderUI->SetupSlot(slotNum, slots[slotNum]);
}

void PrizeSlotHolder::BallReachedSlot(int slotNum) {
    // A copy, so the event logged at the end describes this prize whatever the controller does
    // with the slots.
    const PrizeSlot prize = slots.at(slotNum);
    if (prize.type == PrizeSlot::SlotType::GameOver) {
        gameController->GameOver();
    } else {
        prizeSlotHolderUI->ReachedSlot(slotNum);
        gameController->ReachedSlot(prize);
    }
    FlurryAnalytics::LogEvent("REACHED_SLOT",
                              {{"slotNum", slotNum}, {"prizeAmount", prize.amount}, {"wins", Stats::GetNumWins()}});
}

void PrizeSlotTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Zindle::kTag)) return;
    Zindle& ball = *other.object().Get<Zindle>();
    // The mark lasts until the ball is reset, so rolling into a neighbouring zone afterwards wins
    // nothing more. It is set before the slot is reported, and also switches the ball to its
    // in-slot bounces.
    if (ball.DidReachPrizeSlot()) return;
    ball.OnReachedPrizeSlot();
    GameVibrations::instance->Play(Haptic::Failure);
    prizeSlotHolder_->BallReachedSlot(slotNum_);
}

}  // namespace dunkora
