#pragma once

#include <optional>

#include "career/model/Tournament.h"
#include "platform/scene/Component.h"

namespace dunkora {

class Drawable;

/// How well the computer plays one play.
struct Difficulty {
    /// 1 to 100, the percent chance of playing well; 0 at the start of a live event.
    int offenseLevel = 1;
    int defenseLevel = 1;
    bool canWin = false;
    bool shouldWin = false;
    /// Its shots are spoiled once it is close to winning.
    bool noWayPhysicallyPossibleToWin = false;
    /// The two hard modes.
    bool defeatVozOffense = false;
    bool defeatVozDefense = false;
    int chanceOfGoingForPumpFake = 50;
    /// Seconds taken off the time between two changes of direction; negative makes it sluggish.
    float xMovementChangeUpdateTimerResetValue = 0;
    float maxSecondsStuckDribblingIntoDefender = 0;
};

/// The difficulty director. It decides once a match whether the computer may and should win, and before every play how
/// well it plays, from the tournament, the round, the half and the score. It also knows the computer's stats.
class GameComputer final : public Component {
public:
    /// The icon over a dehydrated computer.
    Ref<Drawable> hydrationWarning;

    /// The computer's stat (`Players::SIZE` ...) in tournament `t`, round `r`; or the stat that counters that one.
    static float GetStatByNum(int num, bool returnCounterStat, int t, int r);
    static int CounterStat(int num);
    static float GetCurrentPlayerSize(tournamentTypeEnum type, int num, int round, int currentHalf);
    static float GetCurrentPlayerJumpForce() { return 450; }
    static float GetCurrentDefendedMultiplier(float oppDefStat, int currentHalf);
    static float GetCurrentShootingArch(float oppConStat, int currentHalf);
    float GetEnergyRegenerationSpeed() const;

    void SetTournament(const Tournament& tournament) { tournament_ = tournament; }
    /// Before every play.
    void SetComputerAttributes(int p1Score, int cpuScore, int playToScore, bool inScrimmage, int currentHalf);
    /// Picks the computer's look.
    int GetComputerNum() const;
    static int GetComputerNum(const Tournament& tournament);

    const Difficulty& GetDifficulty() const { return difficulty_; }
    int GetOffenseLevel() const { return difficulty_.offenseLevel; }
    int GetDefenseLevel() const { return difficulty_.defenseLevel; }
    bool CanWin() const { return difficulty_.canWin; }
    bool ShouldWin() const { return difficulty_.shouldWin; }
    bool NoWayPhysicallyPossibleToWin() const { return difficulty_.noWayPhysicallyPossibleToWin; }
    int GetChanceOfGoingForPumpFake() const { return difficulty_.chanceOfGoingForPumpFake; }
    bool IsLowOnHydration() const { return isDehydrated_; }
    /// The end of the scrimmage, where the user has to learn to steal.
    bool NeverShoot() const { return neverShoot_; }

private:
    void Start() override;

    void DecideMatch(bool inScrimmage);
    void DecideWhoWins();
    void SetLevels(int p1Score, int cpuScore, int playToScore);
    void RollDehydration(int cpuScore);
    void RollHardModes();
    float StuckLimit() const;
    void SetForLiveEvent(int p1Score);

    std::optional<Tournament> tournament_;
    Difficulty difficulty_;
    bool hasSetAttributes_ = false;
    bool inScrimmage_ = false;
    bool isDehydrated_ = false;
    bool neverShoot_ = false;
    int currentHalf_ = 1;
};

}  // namespace dunkora
