/*
 * Builds a tile for each dealt prize and makes the one that was hit blink. The holder keeps a
 * reference to each new tile by slot number, so a later landing can be passed to it. A tile has no
 * way to stop blinking; it ends when ClearSlots destroys it.
 */
#include "zindle/slots/PrizeSlotUI.h"

#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

constexpr float kFlickerSeconds = 0.15f;

}  // namespace

void PrizeSlotUI::Awake() {
    // The colours in place at this point are the ones that the blinking returns to.
    labelOrigColor_ = label->color;
    bgOrigColor_ = bg->color;
}

void PrizeSlotUI::BallReachedSlot() {
    reachedSlot_ = true;
    Show(true);
}

void PrizeSlotUI::FixedUpdate() {
    if (!reachedSlot_) return;
    secondsSinceFlicker_ += Time::Delta();
    if (secondsSinceFlicker_ > kFlickerSeconds) Show(!showingFlickerColors_);
}

void PrizeSlotUI::Show(bool flickerColors) {
    showingFlickerColors_ = flickerColors;
    // Restarted on each change, so both colour pairs are held for the same time.
    secondsSinceFlicker_ = 0;
    label->color = flickerColors ? labelFlickerColor : labelOrigColor_;
    bg->color = flickerColors ? bgFlickerColor : bgOrigColor_;
}

void PrizeSlotUIHolder::ClearSlots() {
    for (const auto& slot : slots) slot->DestroyChildren();
}

void PrizeSlotUIHolder::SetupSlot(int slotNum, const PrizeSlot& prize) {
    // The checked at() runs before tiles_ is indexed with the same number, and both arrays have
    // the same size, so a bad number throws here.
    Object& tile = Scene::Instantiate([&](Object& root) { buildTile(root, prize.type); }, {}, slots.at(slotNum).Get());
    tiles_[slotNum] = tile.Get<PrizeSlotUI>();
    Text& label = *tiles_[slotNum]->label;
    // The only tile that reads as words rather than a number.
    if (prize.type == PrizeSlot::SlotType::GameOver)
        label.SetTerm(Term{"ZINDLE GAME OVER"});
    else
        label.SetText(std::string(prize.label));
}

void PrizeSlotUIHolder::ReachedSlot(int slotNum) {
    tiles_.at(slotNum)->BallReachedSlot();
}

}  // namespace dunkora
