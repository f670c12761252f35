#pragma once

#include <array>

#include "career/model/Tournament.h"
#include "platform/scene/Component.h"
#include "roster/model/Supplies.h"

namespace dunkora {

/// What one scene hands to the next during a launch, and the clock that every timed feature reads.
class SessionVars : public Component {
public:
    static inline Ref<SessionVars> instance;
    static SessionVars& GetInstance() { return *instance; }
    /// The game clock: UTC seconds since 1970.
    static int Now() { return instance->currentTimestamp; }

    // The kind of match that comes next.
    bool goToTutorial = false;
    bool goToScrimmage = false;
    bool goToPractice = false;
    bool twoPlayerMode = false;

    // What the roster, upgrade and supply screens select when they open.
    bool showingBackups = false;
    bool showingFemales = false;
    int selectedStarterNum = 0;
    int selectedStarterFemaleNum = 0;
    int selectedBackupNum = 0;
    int selectedBackupFemaleNum = 0;
    int selectedSupply = Supplies::DRINK;

    /// The power-up slots switched on for the coming match; kept from match to match.
    std::array<bool, Supplies::kNumPowerups> usingPowerups{};

    bool justCompletedMatch = false;
    bool wonLastGame = false;
    int numMapViewsThisSession = 0;

    int sessionSeconds = 0;  ///< Counted since the device's clock was last read.
    int secondsSinceFirstAppLaunch = 0;
    int currentTimestamp = 0;

    /// A copy of the tournament being played. Until the matchup screen sets it, a men's three-round tournament.
    Tournament currentTournament;

    /// The one of the four selections above that belongs to a roster list.
    int& SelectedNum(bool backups, bool females);

    /// The clock's tick, once a second. It catches up with real time, which runs on while the game is paused.
    void CountSeconds();
    /// Sets the clock from the device, unless the device's time is plainly unset.
    void SetTimeStampData();
    static int GetTimeFromDevice();

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void AdvanceClock(int seconds);
};

}  // namespace dunkora
