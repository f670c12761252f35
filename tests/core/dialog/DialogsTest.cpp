/*
 * Checks in a launched game how the banner about failed saves, stacked dialogs and countdown
 * timers behave. Dialogs are opened by activating their objects or by tapping buttons, and
 * NumModalsShowing has to fall back to zero once they are closed or their scene is left.
 */
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"
#include "support/Shortages.h"

namespace dunkora {
namespace {

using DialogsTest = GameTest;

TEST_F(DialogsTest, ASaveThatFailsForAReasonItCannotNameSaysNoMoreThanThat) {
    // Gives the first visible text that contains "saved", or an empty string when there is none,
    // so an empty result means that the banner is gone.
    const auto banner = [] {
        const auto texts = VisibleTexts();
        const auto found = std::ranges::find_if(
            texts, [](const SeenText& seen) { return seen.shown.find("saved") != std::string::npos; });
        return found == texts.end() ? std::string() : found->shown;
    };
    // The bare call has the preferences set up before the journal is blocked, so the trouble comes
    // with the later write.
    Prefs();
    {
        // The block lasts as long as this object. The closing brace lifts it, and the Flush after
        // that must succeed and take the banner away.
        const BlockedJournal blocked(options.SaveFolder() / "save.db");
        LaunchInto();
        Prefs().SetInt("CASH", 5);
        Prefs().Flush();
        ASSERT_EQ(Prefs().SavingTrouble(), WriteTrouble::Other);
        Frame();
        EXPECT_THAT(banner(),
                    testing::AllOf(testing::HasSubstr("not being saved"), testing::Not(testing::HasSubstr("disk"))));
    }
    Prefs().Flush();
    Frame();
    EXPECT_EQ(banner(), "");
}

TEST_F(DialogsTest, WhatAnyDialogHidReturnsWithTheLastClose) {
    LaunchInto();
    Object& canvas = kit::ScreenCanvas();
    Object& underFirst = canvas.AddChild();
    Object& underSecond = canvas.AddChild();
    auto first = kit::Dialog(canvas, "First", "");
    auto second = kit::Dialog(canvas, "Second", "");
    // The null entry checks that a list with an empty place in it is still worked through.
    first->objectsToHideWhenShown = {underFirst, nullptr};
    second->objectsToHideWhenShown = {underSecond};
    Frame();

    first.object().SetActive(true);
    second.object().SetActive(true);
    // Closing the first dialog must not bring back even its own object while the second is open.
    // Both objects return together when the count of open dialogs reaches zero.
    first.object().SetActive(false);
    EXPECT_FALSE(underFirst.IsActive() || underSecond.IsActive());
    second.object().SetActive(false);
    EXPECT_TRUE(underFirst.IsActive() && underSecond.IsActive());

    first.object().SetActive(true);
    EXPECT_EQ(ModalDialog::NumModalsShowing(), 1);
    // The first dialog is still open here, so leaving the scene has to take it off the count, or
    // the next scene would begin with one dialog too many.
    Scene::Load("FirstLaunchIntro");
    UntilScene("FirstLaunchIntro");
    EXPECT_EQ(ModalDialog::NumModalsShowing(), 0);
}

TEST_F(DialogsTest, TheLatestDialogCoversAllOthers) {
    LaunchInto();
    Object& canvas = kit::ScreenCanvas();
    auto early = kit::Dialog(canvas, "Early", "");
    auto late = kit::Dialog(canvas, "Late", "").WithCloseButton();
    kit::Primary(canvas, "open", kit::Open(late));
    kit::Primary(late.body, "open another", kit::Open(early));
    kit::Primary(early.body, "done", kit::Close(early));

    Tap("open");
    Tap("open another");
    Wait(0.5);
    // The early dialog was built first but opened last. It must lie over the late one, leaving its
    // "done" button as the single live button; after that is tapped, the late dialog's close
    // button can be reached again.
    ASSERT_EQ(LiveButtons().size(), 1u);
    Tap("done", 0.1);
    Tap("CloseButton", 0.1);
    EXPECT_EQ(ModalDialog::NumModalsShowing(), 0);
}

struct TimerOwner : Component {
    TimerOwner() {
        // Keeps the values in the order they arrive, so a test can see both how often the timer
        // told its owner and with which value.
        Listen("TimerComplete", [this](int value) { received.push_back(value); });
    }
    std::vector<int> received;
};

TEST_F(DialogsTest, ATimerKeepsTellingItsOwnerUntilItIsArmedAgain) {
    LaunchInto();
    auto& owner = kit::ScreenCanvas().Add<TimerOwner>();
    auto timer = kit::Countdown(owner.object(), owner.object());
    // After 2.5 of the 3 seconds the rest is rounded up to 0:01 and nothing has been sent. By 4.5
    // seconds the value 7 has come twice, since the timer repeats itself once it has run out.
    timer->SetSecondsToWait(3, 7);
    Wait(2.5);
    EXPECT_EQ(timer->timeText->Shown(), "0:01");
    EXPECT_THAT(owner.received, testing::IsEmpty());
    Wait(2);
    // Arming with zero seconds stops the repeats and sends nothing of its own, so no 8 arrives.
    timer->SetSecondsToWait(0, 8);
    Wait(3);
    EXPECT_THAT(owner.received, testing::ElementsAre(7, 7));
}

}  // namespace
}  // namespace dunkora
