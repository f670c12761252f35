/*
 * Builds the two prize tables, one fixed and one that gets harsher with the ball number.
 */
#include "zindle/model/PrizeSlot.h"

namespace dunkora {

using enum PrizeSlot::SlotType;

// A repeated row is a weight: 900 cash fills 2 of the 11 slots. BallInPlay checks a saved prize
// against these types and amounts, so after a row is changed, an unpaid prize of the old value is
// answered with a zindle instead.
PrizeSlots SetupSlotsForDunkora() {
    return {{
        {"100", CashPrize, 100},
        {"100", CashPrize, 100},
        {"100", CashPrize, 100},
        {"200", CashPrize, 200},
        {"500", CashPrize, 500},
        {"900", CashPrize, 900},
        {"900", CashPrize, 900},
        {"10", GoldPrize, 10},
        {"25", GoldPrize, 25},
        {"1", BagPrize, 1},
        {"1", BagPrize, 1},
    }};
}

PrizeSlots SetupSlotsForZindle(int ballNum) {
    const auto blockerFrom = [ballNum](int firstBall) {
        // On ball 3 the blockers from 2 and 3 end the game while those from 4 and 5 still pay 0;
        // from ball 5 on all four end it.
        return ballNum < firstBall ? PrizeSlot{"0", NoPrize, 0} : PrizeSlot{"GAME OVER", GameOver, 0};
    };
    return {{
        blockerFrom(4),
        {"75", SmallPrize, 75},
        {"500", MedPrize, 500},
        {"1000", LargePrize, 1000},
        blockerFrom(2),
        {"2000", GrandPrize, 5000},  // Pays more than it promises, on purpose.
        blockerFrom(3),
        {"1000", LargePrize, 1000},
        {"500", MedPrize, 500},
        {"75", SmallPrize, 75},
        blockerFrom(5),
    }};
}

}  // namespace dunkora
