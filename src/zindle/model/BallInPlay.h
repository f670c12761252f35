#pragma once

#include "zindle/model/PrizeSlot.h"

namespace dunkora {

/// The main game's ball, from the drop that spends its zindle to the payment of its prize. Each step is saved in the
/// frame that makes it, so a launch that ends in between, killed or crashed, loses no ball: the next launch pays the
/// prize of one that had landed and gives back the zindle of one that was still falling.
class BallInPlay {
public:
    /// Spends a zindle on a new ball; false, with nothing spent, when there is none.
    static bool Drop();
    /// The ball's prize, from now on the player's even if the pop-up that pays it never shows.
    static void Land(const PrizeSlot& prize);
    /// Pays `prize` and ends the ball.
    static void Pay(const PrizeSlot& prize);
    /// Pays or gives back a ball that an earlier launch left unpaid, if there is one.
    static void SettleUnfinished();
    static bool IsInPlay();
};

}  // namespace dunkora
