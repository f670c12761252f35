#pragma once

#include <optional>

namespace dunkora {

class CustomItems;
struct CustomItem;

/// What one card of a bag holds.
struct BagReward {
    enum class Type { Gold, Cash, Supply, Item };

    Type type = Type::Gold;
    /// Of gold, cash or a supply.
    int amount = 0;
    /// A `Supplies::Kind`.
    int supply = 0;
    CustomItem* item = nullptr;
    /// The `CustomItems::Kind` that the draw looked through, even if it found nothing new there and paid money instead.
    std::optional<int> attemptedKind;

    /// A large amount or a rare item: worth a fanfare.
    bool IsJackpot() const;
    /// Good enough for a premium bag, whichever bag it came from.
    bool IsPremiumGrade() const;
};

struct BagDraw {
    bool premium = false;
    /// Skips the chance of money or a supply.
    bool forceItem = false;
    /// For the shop window: larger amounts, and seldom cash.
    bool example = false;
};

/// Draws one card, and grants nothing: half are money, a quarter supplies and a quarter items not yet owned.
BagReward DrawBagReward(CustomItems& catalogue, BagDraw draw);

}  // namespace dunkora
