#pragma once

#include <array>
#include <optional>

#include "roster/model/Player.h"

namespace dunkora {

/// What one upgrade costs. A timed upgrade has a price in cash or in gold, never both.
struct UpgradePrices {
    int instantGold = 0;
    int timedCash = 0;
    int timedGold = 0;

    bool operator==(const UpgradePrices&) const = default;
};

/// The rules of training. A character's four types rise together: only those at the lowest level are on sale.
namespace upgrades {

inline constexpr std::array kBonusByLevel{0, 2, 3, 5, 7, 10};
inline constexpr int kInstantCompleteGold = 1;

/// The stat points that the step up from `level` adds.
constexpr int Gain(int level) {
    return kBonusByLevel.at(level + 1) - kBonusByLevel.at(level);
}

/// From 0 to 4, also for a character who is fully upgraded.
int LowestLevel(const Player& player);
/// Whether the type's next level is open, be it running already or not.
bool IsOpen(const Player& player, int type);
/// The seconds that a type's timed upgrade still takes, or nothing when none runs.
std::optional<int> SecondsLeft(const Player& player, int type);
/// The open type to offer next, an idle one if possible; nothing once the character is fully upgraded.
std::optional<int> SuggestedType(const Player& player);

/// A multiplier of 0 or less counts as 1.
UpgradePrices Prices(int type, int lowestLevel, int multiplier);

}  // namespace upgrades
}  // namespace dunkora
