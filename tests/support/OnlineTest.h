#pragma once

#include "online/model/PlayFabManager.h"
#include "platform/services/Device.h"
#include "platform/services/Identity.h"
#include "platform/services/backend/EmbeddedTransport.h"
#include "support/GameTest.h"

namespace dunkora {

/// The real game, with ways to look into its embedded back-end.
class OnlineTest : public GameTest {
protected:
    /// Long enough for a chain of calls, each made by the answer to the one before.
    void Settle() { Wait(0.2); }

    static PlayFabManager& Manager() { return *PlayFabManager::instance; }

    /// Starts an empty scene and logs in.
    void LogIn(const std::function<void()>& build = {}) {
        LaunchInto(build);
        Manager().LoginAsGuest();
        Settle();
    }

    /// Makes the profile that of a user who is through the tutorial, whom the next launch takes to the main menu.
    void SkipFirstLaunch(const std::string& teamName) {
        for (const char* done : {"NUM_SESSIONS", "STARTED_TUTORIAL", "COMPLETED_SCRIM", "SOCIAL_PLATFORM_ENABLED"}) {
            Prefs().SetInt(done, 1);
        }
        Prefs().SetInt("LEAGUE_NUM", 3);
        Prefs().SetString("TEAM_NAME", teamName);
    }

    void LaunchToMenu() {
        Launch();
        UntilScene("MainUI");
    }

    /// What the back-end holds for this profile, once the calls made so far have reached it.
    AccountSnapshot Account() {
        Settle();
        return EmbeddedTransport(options.dataDir).Login(Now(), {"", Use<Identity>().deviceId}).payload;
    }

    CallContext Now(std::string sessionTicket = {}) {
        Open();
        return {std::move(sessionTicket), Use<Device>().UtcSeconds()};
    }
};

}  // namespace dunkora
