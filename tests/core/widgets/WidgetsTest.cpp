/*
 * Checks reusable screen widgets inside a running game: locks, count badges, tallies, scrolling,
 * flying coins, collected rewards and lists with signs for more content. Each test builds its
 * widget on a shared screen canvas, lets frames pass and then looks at visible state, positions or
 * button presses. Many waits are chosen to fall between two stages of an animation, so changing a
 * duration in a widget can mean changing them as well.
 */
#include "core/widgets/NumTallyUpper.h"
#include "core/widgets/ScrollRectScroller.h"
#include "presentation/effects/CurrencyCollectionAnim.h"
#include "roster/model/Players.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"
#include "support/ScreenAreas.h"

namespace dunkora {
namespace {

class WidgetsTest : public GameTest {
protected:
    void SetUp() override {
        // The game must be running before the canvas is asked for, since the canvas belongs to the
        // scene on screen.
        LaunchInto();
        canvas = kit::ScreenCanvas();
    }

    Ref<Object> canvas;
};

TEST_F(WidgetsTest, ALockNamesItsFirstClosedGateAndBlocksUntilAllAreOpen) {
    int presses = 0;
    auto lock = kit::Lock(kit::Primary(*canvas, "prize", [&] { ++presses; }), "Win first");
    // The gates are checked in this order: wins, tournament, starter, XP. The caption passed to
    // the lock answers for the first two, which is why it is still shown after the second win, and
    // the other two have messages of their own.
    lock->minWins = 2;
    lock->minTournament = 0;
    lock->mustHaveFemaleStarterSigned = true;
    lock->minXP = 1000;
    Players::SetActiveStarterNum(true, Players::kNoStarter);
    const auto tapAfresh = [&] {
        // Switching the object off and on makes the lock look at the stored progress again, as the
        // preferences are changed behind its back.
        lock.object().SetActive(false);
        lock.object().SetActive(true);
        // An open lock is gone from under the last tap, and the button it uncovers takes a moment to settle.
        Wait(0.5);
        TapAt({640, 360});
        return lock->msg->IsActive() ? lock->msgText->Shown() : "";
    };

    EXPECT_EQ(tapAfresh(), "Win first");
    Prefs().SetInt("NUM_WINS", 2);
    EXPECT_EQ(tapAfresh(), "Win first");
    Prefs().SetInt("TOURNAMENT_COMPLETED_0", 1);
    EXPECT_THAT(tapAfresh(), testing::HasSubstr("Charlotte"));
    Players::SetActiveStarterNum(true, 0);
    EXPECT_THAT(tapAfresh(), testing::HasSubstr("level 3"));
    Wait(1.1);
    EXPECT_FALSE(lock->msg->IsActive());
    EXPECT_EQ(presses, 0);

    // Developer mode opens the lock although the XP gate is still closed, which gives the first
    // press. With the mode off again, 1000 XP opens the last gate and gives the second.
    Prefs().SetInt("DEVMODE", 1);
    tapAfresh();
    Prefs().SetInt("DEVMODE", 0);
    Prefs().SetInt("XP", 1000);
    tapAfresh();
    EXPECT_EQ(presses, 2);
}

TEST_F(WidgetsTest, ABadgeShowsOnlyAPositiveCount) {
    auto badge = kit::CountBadgeOf<NumItemIcon>(*canvas, "THINGS");
    Frame();
    for (const int count : {12, 0, -3}) {
        Prefs().SetInt("THINGS", count);
        // The badge does not watch the preference, so it is told to refresh after each change. For
        // 0 and -3 both the background and the text must disappear.
        badge.object().SendMessage("UpdateNum");
        EXPECT_EQ(badge->bg->IsActive(), count > 0);
        EXPECT_EQ(badge->num->Shown(), count > 0 ? "12" : "");
    }
}

TEST_F(WidgetsTest, ATallyEndsOnItsNumberWhateverItsSpeed) {
    auto label = kit::Label(*canvas, "");
    auto& tally = label.Add<NumTallyUpper>();
    tally.text = label;
    Frame();
    // Counts from 0 towards 1250 in steps of 300. One step is visible after 0.04 seconds, and the
    // step that would go from 1200 to 1500 must stop at 1250.
    tally.UpdateNum(0, 1250, 300, true);
    Wait(0.04);
    EXPECT_EQ(label->Shown(), "300");
    Wait(0.5);
    EXPECT_EQ(label->Shown(), "1,250");
    // Without animation the number is there as soon as the call returns, even with a step of 0.
    tally.UpdateNum(0, 40, 0, false);
    EXPECT_EQ(label->Shown(), "40");
}

TEST_F(WidgetsTest, AGlideEndsOnItsTargetEvenStraightDownOrInLongFrames) {
    auto& view = ScrollView::AddTo(kit::Group(*canvas, "Map"), ScrollView::Axes::Both);
    view.Content().Sized({4000, 3000});
    auto& scroller = canvas->Add<ScrollRectScroller>();
    scroller.scrollRect = view;
    Frame();
    scroller.SetPos(0.5f, 1);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 0.5f);

    Wait(1);
    // Long frames of 0.1 seconds make each step of the glide large, so it could overshoot. The
    // target also keeps x at 0.5, which leaves no horizontal distance to cover. After 0.2 seconds
    // y must be on its way from 1 to 0.2, and a second later it must have arrived.
    framesPerSecond = 10;
    scroller.SetPos(0.5f, 0.2f);
    Wait(0.2);
    EXPECT_THAT(view.NormalizedPosition().y, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.9f)));
    Wait(1);
    EXPECT_NEAR(view.NormalizedPosition().y, 0.2f, 1e-4);
}

TEST_F(WidgetsTest, CoinsWaitForTheirBlockerAndFlyABeatApart) {
    Object& wallet = canvas->AddChild().Anchored(Anchor::TopRight);
    Object& blocker = canvas->AddChild();
    const auto coins = kit::FlyingCoins(*canvas, "cash", 2, wallet);
    for (const auto& coin : coins) coin->dontShowUntilThisObjectIsDeactivated = blocker;
    Wait(1);
    EXPECT_FALSE(coins[0]->img->IsVisible());

    blocker.SetActive(false);
    // Timed so that the first coin has landed on the wallet and switched itself off while the
    // second, which starts later, is still flying.
    Wait(0.65);
    EXPECT_FALSE(coins[0]->object().IsActive());
    EXPECT_EQ(coins[0]->object().Position(), wallet.Position());
    EXPECT_TRUE(coins[1]->object().IsActive());
}

TEST_F(WidgetsTest, ACollectedRewardRestsOnItsCounterAndThenGoes) {
    Object& counter = canvas->AddChild().Anchored(Anchor::TopRight);
    const Ref<Object> reward = Scene::Instantiate(kit::CollectedReward("gold"), {}, canvas.Get());
    reward->Get<CurrencyCollectionAnim>()->destination = counter;
    // The reward stays where it appeared for the first 0.9 seconds, has reached the counter at 2.1
    // and is destroyed by 2.4. The Ref turns false once its object is gone.
    Wait(0.9);
    EXPECT_EQ(reward->Position(), Vec2(0));
    Wait(1.2);
    EXPECT_LT(glm::distance(reward->Position(), counter.Position()), 0.01f);
    Wait(0.3);
    EXPECT_FALSE(reward);
}

TEST_F(WidgetsTest, AListSignsEachEndBeyondWhichItGoesOnAndTakesPressesThroughTheSign) {
    Object& window = canvas->AddChild("Window").Sized({400, 300});
    auto list = kit::ScrollList(window, Layout::Flow::Column, 0);
    kit::ShowsMore(list);
    int presses = 0;
    const auto addItems = [&](int count) {
        for (int item = 0; item < count; ++item)
            kit::Secondary(list->Content(), "item", [&] { ++presses; }).Sized({400, 100});
    };
    const auto signs = [&] {
        // The signs follow the layout and scroll position, so a frame must pass before they are
        // read.
        Frame();
        return std::pair{list.object().FindChild("MoreAbove")->IsActive(),
                         list.object().FindChild("MoreBelow")->IsActive()};
    };

    // Three items of 100 fill the window of 300 exactly, so nothing lies beyond either end. Five
    // items leave 200 to scroll, where position 1 is the top and 0 the bottom.
    addItems(3);
    EXPECT_EQ(signs(), std::pair(false, false)) << "a list that just fits";
    addItems(2);
    EXPECT_EQ(signs(), std::pair(false, true));
    list->SetNormalizedPosition({0, 0.5f});
    EXPECT_EQ(signs(), std::pair(true, true));
    list->SetNormalizedPosition({0, 0});
    EXPECT_EQ(signs(), std::pair(true, false));

    // Back at the top, the sign at the foot of the window lies over the third item.
    list->SetNormalizedPosition({0, 1});
    Wait(0.5);
    // A height of 0.2 in a window of 300 is 60 above its foot, within the third item and under the
    // sign. The press must reach the item all the same.
    TapAt(DrawnBounds(list).At({0.5f, 0.2f}));
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace dunkora
