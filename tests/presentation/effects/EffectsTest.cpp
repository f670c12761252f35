/*
 * Puts one effect at a time on a shared object, lets measured time pass and reads its position,
 * scale and active state. The object starts at kHome, and the panel tests slide it between there
 * and kAway through AddPanel's settings. Two tests set the time scale to zero to see which clock
 * an effect runs on. In the shadow test the object casts the shadow instead of carrying the
 * effect.
 */
#include <set>

#include "platform/scene/Time.h"
#include "presentation/effects/BubbleEffect.h"
#include "presentation/effects/ScaleEffect.h"
#include "presentation/effects/Shadow.h"
#include "presentation/effects/ShakeEffect.h"
#include "presentation/effects/SimpleSpriteTranslate.h"
#include "presentation/effects/SlideInEffect.h"
#include "presentation/effects/SpriteRandomizer.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

constexpr Vec2 kHome{3, 4};
// This is kHome moved by AddPanel's xOffset of 100, so the two must change together.
constexpr Vec2 kAway{103, 4};

class EffectsTest : public EngineTest {
protected:
    SlideInEffect& AddPanel() {
        auto& slide = thing.Add<SlideInEffect>();
        slide.xOffset = 100;
        slide.time = 0.4f;
        return slide;
    }

    Object& thing = Scene::Create("Thing").At(kHome);
};

TEST_F(EffectsTest, AShakeStaysWithinItsRadiusOutlastsAPauseAndEndsAtHome) {
    auto& shake = thing.Add<ShakeEffect>();
    Frame();
    shake.Shake(0.5f, 0.2f);
    // Scaled time stands still, so waiting 1 s uses up none of the 0.5 s shake. Once time runs
    // again, 0.6 s is enough to end it.
    Time::SetScale(0);
    Wait(1);
    EXPECT_NE(thing.LocalPosition(), kHome);
    EXPECT_LE(glm::distance(thing.LocalPosition(), kHome), 0.2f);
    Time::SetScale(1);
    Wait(0.6);
    EXPECT_EQ(thing.LocalPosition(), kHome);
}

TEST_F(EffectsTest, ABubbleHidesOnItsFiftyFirstFrameEachTimeItIsShown) {
    thing.Add<BubbleEffect>();
    // The second round shows that the count of frames starts afresh when the object is activated
    // again.
    for (int showing = 0; showing < 2; ++showing) {
        thing.SetActive(true);
        int frames = 0;
        // The frame that hides the bubble is counted too. The limit of 100 ends the loop if it
        // never hides.
        for (; thing.IsActive() && frames < 100; ++frames) Frame();
        EXPECT_EQ(frames, 51);
    }
}

TEST_F(EffectsTest, APulseGoesOnWhileTheGameIsPaused) {
    thing.Scaled(2).Add<ScaleEffect>().baseOnOrigScale = true;
    Time::SetScale(0);
    Wait(0.35);
    // The pulse peaks at 1.2 times the original scale, 2 * 1.2 = 2.4, and is back at 2 after 0.7
    // s.
    EXPECT_NEAR(thing.LocalScale().x, 2.4f, 0.02f);
    Wait(0.35);
    EXPECT_NEAR(thing.LocalScale().x, 2, 0.02f);
}

TEST_F(EffectsTest, APanelWaitsHiddenSlidesInAndLeavesByTheOtherSide) {
    AddPanel().slideOutOtherSide = true;
    Wait(0.6);
    EXPECT_FALSE(thing.IsActive());
    EXPECT_EQ(thing.LocalPosition(), kAway);

    thing.SetActive(true);
    thing.SendMessage("SlideIn");
    Wait(0.5);
    EXPECT_EQ(thing.LocalPosition(), kHome);

    thing.SendMessage("SlideOut");
    Wait(0.25);
    // It leaves towards smaller x, yet ends at kAway on the other side, ready to slide in from
    // there again.
    EXPECT_LT(thing.LocalPosition().x, kHome.x);
    Wait(2.2);
    EXPECT_EQ(thing.LocalPosition(), kAway);
    EXPECT_FALSE(thing.IsActive());
}

TEST_F(EffectsTest, APanelAskedInIsNotHiddenByAnEarlierStartOrSlideOut) {
    auto& slide = AddPanel();
    // One frame lets the panel start, and SlideIn then has to overrule the hiding that a start
    // brings.
    Frame();
    slide.SlideIn();
    Wait(1);
    ASSERT_TRUE(thing.IsActive());
    slide.SlideOut();
    Wait(1);
    slide.SlideIn();
    // Long enough for a hide left over from SlideOut to strike, if SlideIn had not called it off.
    Wait(3);
    EXPECT_TRUE(thing.IsActive());
    EXPECT_EQ(thing.LocalPosition(), kHome);
}

TEST_F(EffectsTest, APanelThatIsInCanDuckOutAndComeBack) {
    auto& slide = AddPanel();
    slide.slideInAtStart = slide.slideOutAndInIfAlreadyShowing = true;
    Wait(1);
    slide.SlideIn();
    Wait(0.1);
    // This call comes during the duck and must not break it off: 0.18 s after the first call the
    // panel is past 80 on its way to 103, and 0.5 s later it is home.
    slide.SlideIn();
    Wait(0.08);
    EXPECT_GT(thing.LocalPosition().x, 80);
    Wait(0.5);
    EXPECT_EQ(thing.LocalPosition(), kHome);
}

TEST_F(EffectsTest, ADrifterFollowsItsOwnAxesUntilItsTimeIsUp) {
    // Turned by 90 degrees, the object's own x axis points up, so 1 s at speed 2 adds (0, 2).
    thing.SetLocalRotation(90);
    const Ref drift = thing.Add<SimpleSpriteTranslate>();
    drift->minSpeed = drift->maxSpeed = 2;
    drift->maxSecondsAlive = 1.5f;
    Wait(1);
    EXPECT_LT(glm::distance(thing.LocalPosition(), kHome + Vec2(0, 2)), 0.05f);
    Wait(0.6);
    EXPECT_FALSE(drift);
}

TEST_F(EffectsTest, TheRandomizerShowsItsRangeAndNeverMoreThanItHas) {
    const auto countsShown = [this](int least, int bound) {
        std::set<long> counts;
        for (int attempt = 0; attempt < 30; ++attempt) {
            Object& group = thing.AddChild();
            auto& randomizer = group.Add<SpriteRandomizer>();
            randomizer.minObjects = least;
            randomizer.maxObjects = bound;
            for (int i = 0; i < 5; ++i) randomizer.RandomObjects.emplace_back(group.AddChild());
            Frame();
            counts.insert(std::ranges::count_if(group.Children(), &Object::IsActive));
        }
        return counts;
    };
    // The upper bound is exclusive, so 2 and 4 allow two or three objects. Thirty attempts make it
    // very unlikely that one of the counts fails to turn up.
    EXPECT_THAT(countsShown(2, 4), testing::ElementsAre(2, 3));
    // Seven or eight are asked for, but a group has five, so the number is capped.
    EXPECT_THAT(countsShown(7, 9), testing::ElementsAre(5));
}

TEST_F(EffectsTest, AShadowFollowsAlongTheGroundAndShrinksNoFurtherThanNothing) {
    Object& spot = Scene::Create("Shadow").At({0, -1});
    auto& shadow = spot.Add<Shadow>();
    shadow.parentTrans = thing;
    shadow.adjustSizeByY = true;
    shadow.adjustSizeByMult = 0.125f;
    shadow.startingYOffset = 1;
    Frame();
    EXPECT_EQ(spot.Position(), Vec2(3, 0));
    // The scale is 1 - 4 * 0.125 = 0.5 for a height of 4. At a height of 30 the same sum is -2.75,
    // which must stop at 0 and not turn the shadow inside out.
    EXPECT_EQ(spot.LocalScale(), Vec2(0.5f));

    thing.At({-2, 30});
    Frame();
    EXPECT_EQ(spot.Position(), Vec2(-2, 0));
    EXPECT_EQ(spot.LocalScale(), Vec2(0));
}

}  // namespace
}  // namespace dunkora
