/*
 * Steps the user through the lessons as the match reports events. A report method updates its
 * counters, logs an analytics event and may start a coroutine that waits, then changes the message
 * box through SetMessage and ClearMessage. Lessons can overlap, so the counters and flags decide
 * which message still applies. The energy lesson ends by asking the GameController for a new play,
 * and the ball lessons begin with GotBall.
 */
#include "core/tutorial/Tutorial.h"

#include <utility>

#include "core/hints/KeyWording.h"
#include "core/model/FlurryAnalytics.h"
#include "core/model/TarnwickUtils.h"
#include "match/flow/GameController.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace dunkora {
namespace {

/// A jump counts as the answer to the jump lesson only this long after reaching the hoop.
constexpr float kSecondsBeforeJumpCounts = 3;
/// The pause that separates two messages.
constexpr float kBeat = 1;

constexpr float kBoxTweenTime = 0.16f;
constexpr float kBoxTweenHold = 0.14f;
constexpr float kPoppedScale = 1.08f;
constexpr float kClearedScale = 0.25f;

void SlideIn(Object& marker) {
    marker.SetActive(true);
    marker.SendMessage("SlideIn");
}

}  // namespace

void Tutorial::Start() {
    if (!completed_) StartRoutine(TeachMoving());
}

void Tutorial::Update() {
    seconds_ += Time::Delta();
}

void Tutorial::FixedUpdate() {
    if (enteredUnderHoop_) timeSinceEnteredUnderHoop_ += Time::Delta();
}

Routine Tutorial::TeachMoving() {
    co_await Seconds(0.1);
    SlideIn(*leftThumb);
    co_await Seconds(0.5);
    SetMessage("USE LEFT THUMB TO MOVE");
    // The user may have reached the hoop during the 0.6 seconds above, and the marker must not
    // come back then.
    hoopMarker->SetActive(!enteredUnderHoop_);
    FlurryAnalytics::LogEvent("SHOWED_FIRST_TUT_MSG");
}

void Tutorial::EnteredUnderHoop() {
    if (enteredUnderHoop_ || completed_) return;
    enteredUnderHoop_ = true;
    hoopMarker->SetActive(false);
    Report("tut_enteredUnderHoop");
    StartRoutine(TeachJumping());
}

Routine Tutorial::TeachJumping() {
    co_await Seconds(kBeat);
    ClearMessage();
    co_await Seconds(kBeat);
    SetMessage("HOLD DOWN RIGHT THUMB TO JUMP");
    SlideIn(*rightThumb);
}

void Tutorial::JumpBlocked() {
    // The clock stands at 0 until the hoop is reached, so earlier jumps are ignored. The jump
    // message appears after two beats, 2 seconds in, which leaves about one more second before a
    // jump counts.
    if (timeSinceEnteredUnderHoop_ < kSecondsBeforeJumpCounts) return;
    ++numJumpBlocks_;
    Report("tut_jumpblock");
    // Later jumps are still counted and reported, but the lesson and its new play run once.
    if (numJumpBlocks_ == 1) StartRoutine(TeachEnergy());
}

Routine Tutorial::TeachEnergy() {
    rightThumb->SendMessage("SlideOut");
    leftThumb->SendMessage("SlideOut");
    co_await Seconds(kBeat);
    ClearMessage();
    co_await Seconds(kBeat);
    SetMessage("THE BAR ABOVE YOUR HEAD IS YOUR ENERGY");
    co_await Seconds(4);
    leftThumb->SetActive(false);
    ClearMessage();
    gameController->NewTutorialPlay();
}

void Tutorial::GotBall() {
    Report("tut_gotball");
    // The exchange returns the old flag, so the first catch starts the lesson and later ones are
    // just reported.
    if (!std::exchange(gotBall_, true)) StartRoutine(TeachShooting());
}

Routine Tutorial::TeachShooting() {
    co_await Seconds(0.5);
    SetMessage("HOLD DOWN RIGHT THUMB TO SHOOT");
    SlideIn(*rightThumb);
}

void Tutorial::ShotBall() {
    ++numShots_;
    Report("tut_shotball");
    StartRoutine(TeachRelease());
}

Routine Tutorial::TeachRelease() {
    if (numShots_ == 1) {
        co_await Seconds(3);
        ClearMessage();
    }
    co_await Seconds(kBeat);
    // The count is read after the wait: a third shot within a second of the second raises it to 3,
    // and the tip is skipped.
    if (numShots_ == 2) SetMessage("TIP: RELEASE AFTER PEAK OF JUMP");
}

void Tutorial::MadeShot(bool isLayup) {
    ++numMadeShots_;
    Report("tut_madeshot");
    switch (numMadeShots_) {
        case 1: rightThumb->SendMessage("SlideOut"); break;
        case 3: ClearMessage(); break;
        case 4: Invoke(0.25, [this] { SetMessage("TIP: GO UNDER HOOP TO SHOOT A LAYUP"); }); break;
        // The dunk lesson follows only if the fifth basket is a layup, as the tip asked.
        case 5:
            if (isLayup) StartRoutine(TeachDunking());
            break;
        default: break;
    }
}

Routine Tutorial::TeachDunking() {
    ClearMessage();
    co_await Seconds(kBeat);
    SetMessage("YOU NEED FULL ENERGY TO DUNK");
    co_await Seconds(6);
    ClearMessage();
}

void Tutorial::TutorialCompleted() {
    completed_ = true;
    Report("tut_completed", true);
    // Stops lessons that are still waiting, so that none brings a message back after completion.
    // It comes before Invoke, which yields a routine handle too and might otherwise be cancelled.
    StopRoutines();
    Invoke(0.25, [this] {
        messageBox->SetActive(false);
        tutorialComplete->SetActive(true);
    });
}

void Tutorial::SetMessage(std::string_view term) {
    // A message set within 0.14 seconds of ClearMessage would otherwise be hidden by the pending
    // timer.
    hiding_.Stop();
    messageBox->SetActive(true);
    if (term == prevTerm_) return;
    prevTerm_ = term;
    SetInstruction(*messageText, term);
    StartRoutine(TweenMessageBox());
}

void Tutorial::ClearMessage() {
    // The box is left shrunken, so even the same message has to pop up anew.
    prevTerm_.clear();
    Tween::Scale(*messageBox, Vec2(kClearedScale), kBoxTweenTime).With(Ease::InQuad);
    hiding_ = Invoke(kBoxTweenHold, [this] { messageBox->SetActive(false); });
}

Routine Tutorial::TweenMessageBox() {
    Tween::Scale(*messageBox, Vec2(kPoppedScale), kBoxTweenTime).With(Ease::OutQuad);
    co_await Seconds(kBoxTweenHold);
    Tween::Scale(*messageBox, Vec2(1), kBoxTweenTime).With(Ease::InQuad);
}

void Tutorial::Report(std::string_view event, bool withShots) const {
    EventParams parameters;
    if (withShots) parameters.emplace_back("numShots", numShots_);
    parameters.emplace_back("numJumpBlocks", numJumpBlocks_);
    // Whole seconds on the coarse scale: 47.3 is cut to 47 and sent as 50.
    parameters.emplace_back("seconds", TarnwickUtils::GetRoundedSeconds(seconds_));
    FlurryAnalytics::LogEvent(event, parameters);
}

}  // namespace dunkora
