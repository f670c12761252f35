#pragma once

#include <string_view>

#include "support/GameTest.h"

namespace dunkora {

/// A user some way into the career, with the first starter signed, for tests of the roster's screens.
class RosterTest : public GameTest {
protected:
    RosterTest() {
        Prefs().SetString("TEAM_NAME", "Comets");
        Store("NUM_SESSIONS", 10);
        Store("NUM_WINS", 5);
        Store("PLAYER_OWNED_0", 1);
        Store("PLAYER_STARTER_FEMALE", -1);
        Store("CASH", 20'000);
        Store("GOLD", 100);
    }

    int Stored(std::string_view key) { return Prefs().GetInt(key); }
    void Store(std::string_view key, int value) { Prefs().SetInt(key, value); }

    void LaunchToHome() {
        Launch();
        UntilScene("MainUI");
        Tap("TabHome");
    }
};

}  // namespace dunkora
