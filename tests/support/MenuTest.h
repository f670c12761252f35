#pragma once

#include "support/GameTest.h"

namespace dunkora {

/// The main menu of a user with a few wins and an empty wallet.
class MenuTest : public GameTest {
protected:
    /// `stored` is written to the preferences first.
    void OpenMenu(std::initializer_list<std::pair<const char*, int>> stored = {}) {
        Prefs().SetString("TEAM_NAME", "Comets");
        Prefs().SetInt("NUM_SESSIONS", 10);
        Prefs().SetInt("NUM_WINS", 3);
        for (const auto& [key, value] : stored) Prefs().SetInt(key, value);
        Launch();
        UntilScene("MainUI");
    }

    static bool CanTap(std::string_view button) {
        return std::ranges::any_of(LiveButtons(), [&](const SeenButton& seen) { return seen.Matches(button); });
    }
};

}  // namespace dunkora
