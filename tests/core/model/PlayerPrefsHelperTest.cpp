/*
 * Checks which preference writes are copied to the player's online data: those marked as mirrored
 * and made after login.
 */
#include "core/model/PlayerPrefsHelper.h"
#include "online/model/PlayFabManager.h"
#include "platform/services/Backend.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using PlayerPrefsHelperTest = ModelTest;

TEST_F(PlayerPrefsHelperTest, OnlyMirroredWritesMadeWhileLoggedInReachTheBackEnd) {
    // Written before the login, so it must stay on the device; logging in later does not send it.
    PlayerPrefsHelper::SetInt("EARLY", 7, kMirrored);
    PlayFabManager::instance->LoginAsGuest();
    Wait(0.2);
    PlayerPrefsHelper::SetInt("NUMBER", -3, kMirrored);
    PlayerPrefsHelper::SetString(TextKey("TEXT"), "Ace", kMirrored);
    PlayerPrefsHelper::SetInt("LOCAL", 1, kLocalOnly);

    TextTable online;
    // A second login with the same device id reads back what the service holds, instead of
    // trusting local state. The callback fills a local by reference, so the wait must finish
    // before the test ends. Numbers come back as text.
    Use<Backend>().Login(
        {.deviceId = PlayFabManager::instance->GetPlayFabIdForLogin()},
        [&](const LoginResult& result) { online = result.payload.userData; },
        [](const BackendError& error) { ADD_FAILURE() << error.what(); });
    Wait(0.2);
    EXPECT_EQ(online["NUMBER"], "-3");
    EXPECT_EQ(online["TEXT"], "Ace");
    EXPECT_FALSE(online.contains("EARLY") || online.contains("LOCAL"));
    EXPECT_EQ(Stored("EARLY"), 7);
}

}  // namespace
}  // namespace dunkora
