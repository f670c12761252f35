#pragma once

#include "platform/scene/Component.h"
#include "zindle/model/PrizeSlot.h"

namespace dunkora {

class PrizeSlotUIHolder;
class ZindleGameController;

/// Deals the prizes over the slots, anew for every ball, and tells the controller which one the ball won.
class PrizeSlotHolder final : public Component {
public:
    Ref<ZindleGameController> gameController;
    Ref<PrizeSlotUIHolder> prizeSlotHolderUI;
    /// From left to right.
    PrizeSlots slots;

    /// Deals many times in quick succession; the last deal stays.
    Routine AnimateGenerateSlots(int ballNum);
    void GenerateSlots(int ballNum);
    void BallReachedSlot(int slotNum);
};

/// The zone at the bottom of one slot. A ball counts in the first that it enters, and only there.
class PrizeSlotTrigger final : public Component {
public:
    PrizeSlotTrigger(PrizeSlotHolder& holder, int slotNum) : prizeSlotHolder_(holder), slotNum_(slotNum) {}

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<PrizeSlotHolder> prizeSlotHolder_;
    int slotNum_;
};

}  // namespace dunkora
