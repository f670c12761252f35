/*
 * Launches the game with a settings file of its own and compares the addresses that the simulated
 * device was asked to open.
 */
#include <fstream>

#include "platform/services/SimulatedDevice.h"
#include "support/GameTest.h"

namespace dunkora {
namespace {

using LinkButtonsTest = GameTest;

TEST_F(LinkButtonsTest, OnlyLinksWithASettingShowAndTheSupportIdCannotEscapeTheSubject) {
    const TemporaryFolder data;
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // game reads it.
    std::ofstream(data.Path() / "settings.json")
        << R"({"links": {"supportEmail": "help@example.org", "googlePlayAppId": "org.example.game"}})";
    options.dataDir = data.Path();
    options.offline = true;
    // A raw "&" or "=" could begin another field of the mail link. They must arrive as %26 and
    // %3D, the space as %20, and "é" as its two UTF-8 bytes, %C3%A9.
    Prefs().SetString("PLAYFAB_RESULT_ID", "a b&cc=é");
    Prefs().SetInt("NUM_WINS", 12);
    Prefs().SetInt("NUM_LOSSES", 3);
    LaunchInto();
    Scene::Load("MainUI");

    Tap("SettingsButton");
    Tap("SUPPORT");
    Tap("RATE THE GAME");
    EXPECT_FALSE(IsTextVisible("STORE PAGE"));
    EXPECT_THAT(static_cast<SimulatedDevice&>(Use<Device>()).openedUrls,
                testing::ElementsAre("mailto:help@example.org?Subject=Dunkora%20(ID:a%20b%26cc%3D%C3%A9)(12%203%20t0)",
                                     "market://details?id=org.example.game"));
    // The game is closed before the temporary folder goes out of scope.
    Close();
}

}  // namespace
}  // namespace dunkora
