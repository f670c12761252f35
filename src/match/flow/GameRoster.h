#pragma once

#include <array>

#include "platform/scene/Object.h"
#include "roster/model/Player.h"

namespace dunkora {

class Drawable;
class GameController;
class TimeoutButton;

/// The user's team inside a match: the starter and the backup, which of them is on the court, and how hydrated each
/// is. It turns the stats of the one on the court into the numbers that the player controller works with.
class GameRoster final : public Component {
public:
    static constexpr int kStarter = 0;
    static constexpr int kBackup = 1;
    /// Hydration never falls below this, and here it counts as low.
    static constexpr float kLowHydration = 0.05f;

    Ref<GameController> gameController;
    Ref<TimeoutButton> timeoutButton;
    /// Its object is scaled across to the hydration of the player on the court.
    Ref<Drawable> hydrationBarFill;
    Ref<Drawable> hydrationWarning;

    int GetPlayerInGame() const { return playerInGame_; }
    const Player& GetPlayerObject(int player) const { return players_[player == kBackup]; }
    const Player& GetPlayerObjectInGame() const { return GetPlayerObject(playerInGame_); }
    /// Whether the backup sits on the bench.
    bool GetPlayerOnBench() const { return playerInGame_ != kBackup; }
    void SetPlayerInGame(int player);
    void SetStarterPlayerNum(int num);

    float GetStat(int statNum) const;
    static float GetScaleFromSizeStat(int sizeStat);
    float GetCurrentPlayerSize() const;
    float GetCurrentPlayerJumpForce() const;
    float GetEnergyRegenerationSpeed() const;
    /// In degrees. `oppConStat` is the opponent's jump stat, which contests shots.
    float GetCurrentShootingArch(float oppConStat) const;
    float GetCurrentDefendedMultiplier(float oppDefStat) const;

    float GetPlayerHydration(int player) const;
    bool PlayerHydrationIsFull(int player) const { return GetPlayerHydration(player) >= 1; }
    bool IsLowOnHydration() const { return GetPlayerHydration(playerInGame_) <= kLowHydration; }
    void UsePlayerHydration(float amountUsed);
    /// False when that player needs no drink.
    bool AddPlayerHydration(int player, float amount);
    /// The user's stamina bar has entered or left its tired state.
    void SprintBarInRed(bool isRed);

private:
    void OnEnable() override;
    void Start() override;
    void UpdateBars();
    Routine WarnIfStillLow();
    void ShowWarning(bool shown);

    std::array<Player, 2> players_;
    std::array<float, 2> playerHydration_{1, 1};
    int playerInGame_ = kStarter;
    bool female_ = false;
};

}  // namespace dunkora
