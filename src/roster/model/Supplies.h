#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dunkora {

/// The user's stock of consumables: three power-ups spent as a match starts, and the drink for timeouts.
class Supplies {
public:
    enum Kind : int { OXYGEN, GRIP, CHALK, PROTEIN, DRINK };
    static constexpr int kNumKinds = 5;
    static constexpr int kNumPowerups = 3;
    static constexpr std::array<std::string_view, kNumKinds> NAMES_FOR_LOGGING{"oxygen", "grip", "chalk", "protein",
                                                                               "drink"};

    /// The preference that holds a kind's stock.
    static std::string GetItemKey(int type);
    static int GetItemAmount(int type);
    /// Returns the new stock.
    static int AddItem(int type, int amount);
    /// False, with nothing used, when the stock is short.
    static bool UseItem(int type, int amount);

    /// The kind in a power-up slot; `OXYGEN` for a slot that does not exist.
    static int GetSupplyByPowerupNum(int num);

    static bool HasCollectedFreeSample(int type);
    static void SetCollectedFreeSample(int type);

    /// Adds a generous stock of power-ups, for the developer reset. A new install has none.
    static void SetStartingAmounts();
};

}  // namespace dunkora
