/*
 * Computes stats and star ratings from the base values, and runs the upgrades that add to them. An
 * upgrade is stored as a level and a start time, with no start time meaning that none is running.
 * Nothing waits for a timer to end: the next read of the level notices it and saves the result.
 * Stat getters that read a level can therefore write preferences even though they are const.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "ads/model/AdMediation.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/PlayerPrefsHelper.h"
#include "core/model/Saturating.h"
#include "core/model/SessionVars.h"
#include "platform/Math.h"
#include "roster/model/Player.h"
#include "roster/model/Players.h"
#include "roster/model/Upgrades.h"

namespace dunkora {
namespace {

// Indexed by `UpgradeType`, so the order must match that enum.
constexpr std::array<const char*, Player::kNumUpgradeTypes> kUpgradeKeys{"PLAYER_SPEED_", "PLAYER_JUMP_",
                                                                         "PLAYER_SHOOTING_", "PLAYER_DEFENSE_"};
constexpr char UPGRADE_TIMESTAMP_KEYTAG[] = "_UPGRADE_TS";

constexpr float kStatPointsPerStar = 40;
constexpr float kHalfStar = 0.5f;
constexpr float kHalfStarThreshold = 0.12f;  // The fraction of a star above which half a star is shown.

bool IsUpgradable(int id) {
    return id >= Players::SPEED && id <= Players::DEFENSE;
}

}  // namespace

std::string Player::GetUpgradeKey(int type) const {
    return type >= 0 && type < kNumUpgradeTypes ? Key(kUpgradeKeys[type]) : std::string();
}

int Player::GetUpgradeLevelByNum(int type) const {
    const int level = std::clamp(PlayerPrefsHelper::GetInt(GetUpgradeKey(type)), 0, kMaxUpgradeLevel);
    const int started = GetStatUpgradeTimeStampByNum(type);
    // The limit itself still counts as running. With no extra time set, level 2 takes 118 seconds:
    // started at 1000, it is still 2 at 1118 and becomes 3 at 1119.
    if (started <= 0 || SessionVars::Now() <= SaturatingAdd(started, Players::GetUpgradeLength(level))) return level;

    const int reached = std::min(level + 1, kMaxUpgradeLevel);
    SetUpgradeLevel(type, reached);
    return reached;
}

bool Player::IsStatBeingUpgraded(int type) const {
    return GetStatUpgradeTimeStampByNum(type) > 0;
}

int Player::GetStatUpgradeTimeStampByNum(int type) const {
    return PlayerPrefsHelper::GetInt(GetUpgradeKey(type) + UPGRADE_TIMESTAMP_KEYTAG);
}

void Player::BuyStatUpgradeByNum(int type, bool instant, bool instantComplete) const {
    // This read must come before the timer is written. It banks an upgrade whose time has passed,
    // which a new start time would otherwise erase.
    const int level = GetUpgradeLevelByNum(type);
    if (instant || instantComplete) {
        // Also ends a timed upgrade still under way, because setting the level clears the start
        // time.
        SetUpgradeLevel(type, std::min(level + 1, kMaxUpgradeLevel));
    } else {
        PlayerPrefsHelper::SetInt(GetUpgradeKey(type) + UPGRADE_TIMESTAMP_KEYTAG, SessionVars::Now(), kMirrored);
    }

    const EventParams upgrade{{"playernum", playerPrefNum}, {"statnum", type}};
    // Decides the event when both flags are set; `instant` alone is logged as an ordinary
    // purchase.
    if (instantComplete) {
        FlurryAnalytics::LogPurchaseEvent("buy_upgrade_instant_complete", upgrade);
    } else {
        FlurryAnalytics::LogPurchaseEvent("buy_upgrade", upgrade, {{"currency", "unknown"}});
        AdMediation::TrackEventInTj("BUY_UPGRADE", playerPrefNum);
    }
}

void Player::SetUpgradeLevel(int type, int level) const {
    PlayerPrefsHelper::SetInt(GetUpgradeKey(type), level, kMirrored);
    // If the old start time stayed, the next read could take it as finished and raise the level
    // again.
    PlayerPrefsHelper::SetInt(GetUpgradeKey(type) + UPGRADE_TIMESTAMP_KEYTAG, 0, kMirrored);
}

float Player::GetStatByNum(int id) const {
    // Stat ids start with size, so speed, id 1, has upgrade type 0. The bonus table needs an entry
    // for each level from 0 to 5.
    const float bonus = IsUpgradable(id) ? upgrades::kBonusByLevel[GetUpgradeLevelByNum(id - 1)] : 0;
    // Only the base is cut to a whole number; the bonus is added as it is.
    return std::trunc(GetBaseStat(id)) + bonus;
}

float Player::GetMaxStatByNum(int id) const {
    return GetBaseStat(id) + (IsUpgradable(id) ? upgrades::kBonusByLevel.back() : 0);
}

float Player::GetStatTotal() const {
    float total = 0;
    for (int id = 0; id < Players::kNumStats; ++id) total += GetStatByNum(id);
    return total;
}

float Player::GetStatMaxTotal() const {
    // Four bonuses for five stats, as size has none.
    return GetBaseStatTotal() + kNumUpgradeTypes * upgrades::kBonusByLevel.back();
}

float Player::GetStarValue() const {
    const float stars = GetBaseStatTotal() / kStatPointsPerStar;
    const float fraction = std::fmod(stars, 1.0f);
    const bool earnsHalfStar = fraction > kHalfStarThreshold && fraction < kHalfStar;
    // Rounding supplies the upper half star range, and the extra half covers fractions between
    // 0.12 and 0.5. A total of 42 is 1.05 and gives 1 star, 54 is 1.35 and gives 1.5, and 67 is
    // 1.675 and rounds to 2.
    return static_cast<float>(RoundHalfEven(stars)) + (earnsHalfStar ? kHalfStar : 0);
}

float Player::GetBaseStat(int id) const {
    const std::array stats{size, speed, jump, shooting, defense};
    return id >= 0 && id < Players::kNumStats ? stats[id] : 0;
}

float Player::GetBaseStatTotal() const {
    return size + speed + jump + shooting + defense;
}

}  // namespace dunkora
