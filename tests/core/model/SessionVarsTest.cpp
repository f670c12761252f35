/*
 * Checks the game clock and the single SessionVars instance that carries it. The clock starts from
 * the device, counts on by itself and stores its time now and then, so it can go on when the
 * device time is unusable.
 */
#include "core/model/SessionVars.h"
#include "platform/scene/Time.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using SessionVarsTest = ModelTest;

TEST_F(SessionVarsTest, TheFirstLaunchTimeIsStoredOnce) {
    EXPECT_EQ(Stored("FIRST_APP_LAUNCH_TIMESTAMP"), kLaunchTime);
    Relaunch(kLaunchTime + 5000);
    EXPECT_EQ(SessionVars::Now(), kLaunchTime + 5000);
    EXPECT_EQ(SessionVars::instance->secondsSinceFirstAppLaunch, 5000);
}

TEST_F(SessionVarsTest, AnUnsetDeviceClockLeavesTheGameCountingFromItsLastStoredTime) {
    Wait(25.5);
    // The last time stored during the 25.5 seconds was at second 20, so the clock resumes there
    // and 5.5 seconds are lost. Another 3.5 seconds then count as 3 whole ones.
    Relaunch(1'430'418'837);
    EXPECT_EQ(SessionVars::Now(), kLaunchTime + 20);
    Wait(3.5);
    EXPECT_EQ(SessionVars::Now(), kLaunchTime + 23);
}

TEST_F(SessionVarsTest, TheClockCatchesUpAfterAPausedMatch) {
    for (const int pausedSeconds : {30, 200}) {
        // Game time stands still at scale 0 while device time runs on. The 1.1 seconds at normal
        // scale give the clock a chance to catch up.
        Time::SetScale(0);
        Wait(pausedSeconds);
        Time::SetScale(1);
        Wait(1.1);
        EXPECT_NEAR(SessionVars::Now(), SessionVars::GetTimeFromDevice(), 1) << pausedSeconds;
    }
    EXPECT_LE(SessionVars::instance->sessionSeconds, 1) << "the long pause has the device read again";
}

TEST_F(SessionVarsTest, ResumingReadsTheDevice) {
    Background(600);
    EXPECT_EQ(SessionVars::Now(), kLaunchTime + 600);
}

TEST_F(SessionVarsTest, ASecondCopyRemovesItself) {
    SessionVars::instance->goToPractice = true;
    Scene::Create("Copy").Add<SessionVars>();
    Wait(0.1);
    EXPECT_EQ(Scene::FindAll<SessionVars>().size(), 1u);
    // The flag was set on the first instance, so finding it shows that the copy went and not the
    // original.
    EXPECT_TRUE(SessionVars::instance->goToPractice);
}

}  // namespace
}  // namespace dunkora
