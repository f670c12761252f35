#pragma once

#include <array>
#include <string_view>

namespace dunkora {

/// What one slot at the foot of the board is worth.
struct PrizeSlot {
    enum class SlotType {
        // The stand-alone game.
        NoPrize,
        SmallPrize,
        MedPrize,
        LargePrize,
        GrandPrize,
        GameOver,
        // The main game.
        CashPrize,
        GoldPrize,
        BagPrize,
    };

    std::string_view label;
    SlotType type = SlotType::NoPrize;
    int amount = 0;
};

inline constexpr int kNumPrizeSlots = 11;
using PrizeSlots = std::array<PrizeSlot, kNumPrizeSlots>;

// The two tables, unshuffled.
PrizeSlots SetupSlotsForDunkora();
/// Each ball from the second to the fifth turns one more empty slot into a game over.
PrizeSlots SetupSlotsForZindle(int ballNum);

}  // namespace dunkora
