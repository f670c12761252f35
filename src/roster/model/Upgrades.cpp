/*
 * Decides which upgrades a character can take next, how long a running one still needs, and what a
 * step costs. The lowest level drives the choice: IsOpen compares a type's level with it, and
 * SuggestedType picks among the types that IsOpen accepts.
 */
#include "roster/model/Upgrades.h"

#include <algorithm>

#include "core/model/Saturating.h"
#include "core/model/SessionVars.h"
#include "roster/model/Players.h"

namespace dunkora::upgrades {
namespace {

constexpr float kInstantGoldPerStep = 1.5f;
constexpr int kCashPerStep = 650;
/// Keeps the dearest price within an int.
constexpr int kMaxMultiplier = 100'000;

constexpr std::array kSuggestionOrder{Player::SHOOTING_UPGRADE, Player::JUMP_UPGRADE, Player::SPEED_UPGRADE,
                                      Player::DEFENSE_UPGRADE};

}  // namespace

int LowestLevel(const Player& player) {
    // Starting one below the maximum keeps a fully upgraded character at 4, so none of the types
    // at level 5 counts as open.
    int lowest = Player::kMaxUpgradeLevel - 1;
    for (int type = 0; type < Player::kNumUpgradeTypes; ++type)
        lowest = std::min(lowest, player.GetUpgradeLevelByNum(type));
    return lowest;
}

bool IsOpen(const Player& player, int type) {
    return player.GetUpgradeLevelByNum(type) == LowestLevel(player);
}

std::optional<int> SecondsLeft(const Player& player, int type) {
    // The level comes first: reading it completes an upgrade whose time has passed.
    const int length = Players::GetUpgradeLength(player.GetUpgradeLevelByNum(type));
    if (!player.IsStatBeingUpgraded(type)) return std::nullopt;
    // Started at 1000 with a length of 600, an upgrade has 400 seconds left at 1200.
    return SaturatingAdd(player.GetStatUpgradeTimeStampByNum(type), length) - SessionVars::Now();
}

std::optional<int> SuggestedType(const Player& player) {
    std::optional<int> suggested;
    for (const int type : kSuggestionOrder) {
        if (!IsOpen(player, type)) continue;
        // A running type is only a fallback while the search for an idle one goes on. If shooting
        // and jump are open and both run, jump, the later one, is returned.
        suggested = type;
        if (!player.IsStatBeingUpgraded(type)) break;
    }
    return suggested;
}

UpgradePrices Prices(int type, int lowestLevel, int multiplier) {
    multiplier = std::clamp(multiplier, 1, kMaxMultiplier);
    // Levels 0 to 4 give steps 1, 1, 3, 4 and 5.
    const int step = lowestLevel <= 1 ? 1 : lowestLevel + 1;
    // Rounded before it is multiplied: level 2 gives 4.5, rounded to 4, so a multiplier of 2 makes
    // 8 and not 9.
    const int instantGold = multiplier * RoundHalfEven(kInstantGoldPerStep * static_cast<float>(step));
    if (type == Player::SPEED_UPGRADE) return {.instantGold = instantGold, .timedGold = instantGold - 1};
    return {.instantGold = instantGold, .timedCash = multiplier * kCashPerStep * step};
}

}  // namespace dunkora::upgrades
