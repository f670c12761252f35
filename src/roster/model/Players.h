#pragma once

#include <string_view>
#include <vector>

#include "roster/model/Player.h"

namespace dunkora {

/// The roster of 32 characters (eight starters and eight backups of each gender), and which of them play.
///
/// Records are made when asked for, with the current price sheet and custom names, so a screen needs no roster of its
/// own: it keeps the `Player` it shows by value.
class Players {
public:
    enum StatId : int { SIZE, SPEED, JUMP, SHOOTING, DEFENSE };
    static constexpr int kNumStats = 5;
    static constexpr int kPlayersPerList = 8;
    /// The active number of a gender whose first starter is not signed yet.
    static constexpr int kNoStarter = -1;

    static std::vector<Player> GetStarters(bool female);
    static std::vector<Player> GetBackups(bool female);

    /// A number outside the list, `kNoStarter` included, gives the men's number 1 of that role.
    static Player GetPlayer(bool backup, bool female, int num);
    static Player GetStarter(bool female, int num) { return GetPlayer(false, female, num); }
    static Player GetBackup(bool female, int num) { return GetPlayer(true, female, num); }
    static Player GetPlayerByPlayerPrefNum(int playerPrefNum);

    static Player GetActiveStarter(bool female) { return GetStarter(female, GetActiveStarterNum(female)); }
    static Player GetActiveBackup(bool female) { return GetBackup(female, GetActiveBackupNum(female)); }
    static int GetActiveStarterNum(bool female);
    static void SetActiveStarterNum(bool female, int num);
    static int GetActiveBackupNum(bool female);
    static void SetActiveBackupNum(bool female, int num);

    /// Whether the men's starter `num` was ever bought, sold since or not. Steers the first-signing hints.
    static bool IsStarterPurchased(bool female, int num);

    /// Whether `key` stores a character's custom name: a text, however it looks.
    static bool IsNameKey(std::string_view key);

    /// Seconds that a timed upgrade takes from `level`.
    static int GetUpgradeLength(int level);
};

}  // namespace dunkora
