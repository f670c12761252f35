#pragma once

#include <string>

#include "platform/Math.h"

namespace dunkora {

class CharacterSprites;

/// One character: a member of the user's roster, or (`isP2`) the look of a computer opponent.
///
/// The record is cheap to copy and caches nothing but its name. Ownership, upgrades and custom colours are read from
/// the preferences when asked, so all copies of a character agree.
class Player {
public:
    /// Size cannot be upgraded, so an upgrade type is its stat's id (`Players::SPEED`...) minus one.
    enum UpgradeType : int { SPEED_UPGRADE, JUMP_UPGRADE, SHOOTING_UPGRADE, DEFENSE_UPGRADE };
    static constexpr int kNumUpgradeTypes = 4;
    static constexpr int kMaxUpgradeLevel = 5;
    /// The price code of a character that the user owns from the start.
    static constexpr int kOwnedFromStart = -199;
    static constexpr char PLAYER_OWNED_KEY[] = "PLAYER_OWNED_";

    int num = 0;            ///< Place in its roster list, and its look number.
    int playerPrefNum = 0;  ///< Unique in the roster; ends each of the character's preference keys.
    bool isBackup = false;
    bool isFemale = false;
    bool isP2 = false;
    std::string fullNameKey;  ///< The built-in name, which is also the key of a custom one.
    std::string fullName;     ///< The name shown.
    int goldPrice = 0;        ///< Gold when 0 or more; otherwise cash, negated.
    int goldSellReward = 0;   ///< Gold when above 0; otherwise cash, negated.
    int reqXP = 0;

    // Base stats, before upgrades.
    float size = 10;
    float speed = 10;
    float jump = 10;
    float shooting = 10;
    float defense = 10;

    bool IsOwned() const;
    /// Records the purchase and makes the character active. The caller pays.
    void Buy() const;
    /// Records the sale. The caller pays the reward.
    void Sell() const;
    /// An empty name brings the built-in one back.
    void SetName(const std::string& name);
    /// Picks up a name that was changed through another copy of the record.
    void ReloadName();

    /// The preference that holds an upgrade type's level; empty for an unknown type.
    std::string GetUpgradeKey(int type) const;
    /// From 0 to 5. Reading a level is what completes a timed upgrade whose time has passed.
    int GetUpgradeLevelByNum(int type) const;
    bool IsStatBeingUpgraded(int type) const;
    /// When the running upgrade started, on the session clock; 0 when none runs.
    int GetStatUpgradeTimeStampByNum(int type) const;
    /// Raises the level at once when either flag is set, and otherwise starts a timed upgrade. The caller pays.
    void BuyStatUpgradeByNum(int type, bool instant, bool instantComplete) const;

    /// A stat with its upgrades; 0 for an unknown id.
    float GetStatByNum(int id) const;
    float GetMaxStatByNum(int id) const;
    float GetStatTotal() const;
    float GetStatMaxTotal() const;
    /// The rating of the base stats, in half stars.
    float GetStarValue() const;

    // The colours to draw with: the user's choice where there is one, else the look's own.
    Color GetSkinToneColor(const CharacterSprites& sprites) const;
    Color GetHeadColor(const CharacterSprites& sprites) const;
    Color GetHairColor(const CharacterSprites& sprites) const;
    Color GetBrowsColor(const CharacterSprites& sprites) const;
    Color GetEyesColor(const CharacterSprites& sprites) const;

    Color GetDefaultSkinToneColor(const CharacterSprites& sprites) const;
    Color GetDefaultHeadColor(const CharacterSprites& sprites) const;
    Color GetDefaultHairColor(const CharacterSprites& sprites) const;
    Color GetDefaultBrowsColor(const CharacterSprites& sprites) const;
    Color GetDefaultEyesColor(const CharacterSprites& sprites) const;

    // The user's choices as stored, unchecked: places in the custom palettes, with 0 for the look's own colour.
    int GetSkinToneColorNum() const;
    int GetHairColorNum() const;
    int GetBrowsColorNum() const;
    int GetEyesColorNum() const;
    void SaveCustomColors(int skin, int hair, int brows, int eyes) const;

    /// Makes the players and upgrade screens, where shown, read their records again.
    static void RefreshScreens();

private:
    std::string Key(const char* prefix) const;
    float GetBaseStat(int id) const;
    float GetBaseStatTotal() const;
    void SetUpgradeLevel(int type, int level) const;
};

}  // namespace dunkora
