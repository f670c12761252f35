#pragma once

#include <array>
#include <functional>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "zindle/model/PrizeSlot.h"

namespace dunkora {

class Drawable;
class Text;

/// The tile that shows one prize. It blinks from the moment the ball lands on it.
class PrizeSlotUI final : public Component {
public:
    Ref<Text> label;
    Ref<Drawable> bg;
    Color labelFlickerColor, bgFlickerColor;

    void BallReachedSlot();
    bool IsReached() const { return reachedSlot_; }

private:
    void Awake() override;
    void FixedUpdate() override;
    void Show(bool flickerColors);

    Color labelOrigColor_, bgOrigColor_;
    bool reachedSlot_ = false;
    bool showingFlickerColors_ = false;
    float secondsSinceFlicker_ = 0;
};

/// The row of tiles under the slots.
class PrizeSlotUIHolder final : public Component {
public:
    /// From left to right; each holds nothing but its tile.
    std::array<Ref<Object>, kNumPrizeSlots> slots;
    /// Makes an empty object into the tile for that type of prize, with a `PrizeSlotUI` on it.
    std::function<void(Object&, PrizeSlot::SlotType)> buildTile;

    void ClearSlots();
    void SetupSlot(int slotNum, const PrizeSlot& prize);
    void ReachedSlot(int slotNum);

private:
    std::array<Ref<PrizeSlotUI>, kNumPrizeSlots> tiles_;
};

}  // namespace dunkora
