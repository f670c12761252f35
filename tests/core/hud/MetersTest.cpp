/*
 * Checks the level bar against stored experience, and the frame rate counter against frames run at
 * chosen game speeds.
 */
#include <cmath>

#include "core/hud/Fps.h"
#include "core/hud/XpLevelBar.h"
#include "core/widgets/ProgressBar.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "support/ModelTest.h"

namespace dunkora {
namespace {

using MetersTest = ModelTest;

TEST_F(MetersTest, TheLevelBarShowsProgressAndIsNeverEmpty) {
    Object& object = Scene::Create("Bar");
    auto& bar = object.Add<XpLevelBar>();
    bar.xpLevelBar = object.Add<ProgressBar>();
    bar.xpLevelNum = object.AddChild().Add<Text>();
    bar.currentXp = object.AddChild().Add<Text>();
    // A level takes 500 points, so 725 is 225 into the second one: 225 / 500 = 0.45. At 1000 the
    // third level has just begun, and the bar shows 0.05 in place of zero.
    Store("XP", 725);
    Wait(0.1);
    EXPECT_FLOAT_EQ(bar.xpLevelBar->value, 0.45f);
    EXPECT_EQ(bar.currentXp->Shown(), "225/500 XP");

    Store("XP", 1000);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(bar.xpLevelBar->value, 0.05f);
    EXPECT_EQ(bar.xpLevelNum->Shown(), "3");
}

TEST_F(MetersTest, TheFrameRateIgnoresGameSpeedAndPauses) {
    framesPerSecond = 59;
    const auto& fps = Scene::Create("Fps").Add<Fps>();
    const auto run = [&](float scale, int frames) {
        Time::SetScale(scale);
        for (int i = 0; i < frames; ++i) Frame();
    };
    run(1.5f, 20);
    // Twenty frames are too few for an average. It is NaN until then, which equals nothing, so it
    // needs isnan.
    EXPECT_TRUE(std::isnan(fps.GetFpsTotAverage()));
    EXPECT_EQ(Fps::GetFpsAverageForAnalytics(), 0);
    run(0, 100);
    run(1.5f, 30);
    EXPECT_EQ(fps.GetFpsTotAverage(), 59);
    // The figure for analytics is coarser: 59 comes out as 55.
    EXPECT_EQ(Fps::GetFpsAverageForAnalytics(), 55);
}

}  // namespace
}  // namespace dunkora
