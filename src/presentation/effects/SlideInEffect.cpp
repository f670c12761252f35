/*
 * Slides a panel between its resting place and a waiting place beside it, with tweens for the
 * moves and routines for the waits between them. Whichever comes first, Start or SlideIn, stores
 * the resting place and moves the panel out. isSlidIn_ changes when a move is asked for, not when
 * it ends.
 */
#include "presentation/effects/SlideInEffect.h"

#include "platform/animation/Tween.h"

namespace dunkora {
namespace {

constexpr double kHideAfterStartSeconds = 0.5;
constexpr double kSlideOutDelaySeconds = 0.1;
constexpr double kHideAfterSlideOutSeconds = 2;

}  // namespace

SlideInEffect::SlideInEffect() {
    Listen("SlideIn", [this] { SlideIn(); });
    Listen("SlideOut", [this] { SlideOut(); });
}

void SlideInEffect::Start() {
    TakeStartLocation();
    if (isSlidIn_) return;
    if (slideInAtStart)
        SlideIn();
    else if (!dontDeactivateAtTheStart)
        leaving_ = Invoke(kHideAfterStartSeconds, [this] { object().SetActive(false); });
}

void SlideInEffect::OnDisable() {
    // Left set after a duck that was cut short, the flag would make SlideIn return at once on
    // every later call.
    slideOutAndInBecauseAlreadyShowing_ = false;
}

// A panel can be asked in during the frame it is first shown, before it has started.
void SlideInEffect::TakeStartLocation() {
    // A second pass would take the waiting place for the resting one, and shift the panel by
    // another offset.
    if (located_) return;
    located_ = true;
    originalLoc_ = object().LocalPosition();
    object().SetLocalPosition(originalLoc_ + Offset());
    if (img) img->SetVisible(true);
}

void SlideInEffect::SlideIn() {
    if (slideOutAndInBecauseAlreadyShowing_) return;
    TakeStartLocation();
    // A hide or slide-out still pending would otherwise switch the panel off after it has come in.
    leaving_.Stop();
    if (isSlidIn_ && slideOutAndInIfAlreadyShowing)
        ducking_ = StartRoutine(DuckOutAndIn());
    else
        MoveIn();
}

void SlideInEffect::SlideOut() {
    if (!isSlidIn_) return;
    isSlidIn_ = false;
    ducking_.Stop();
    slideOutAndInBecauseAlreadyShowing_ = false;
    leaving_ = StartRoutine(MoveOut());
}

void SlideInEffect::MoveIn() {
    isSlidIn_ = true;
    Tween::MoveLocal(object(), originalLoc_, time).With(Ease::OutExpo);
}

Routine SlideInEffect::DuckOutAndIn() {
    // With a time of 0.5 the panel ducks out for 0.25 seconds, then MoveIn takes over. The flag
    // drops 0.25 seconds later, while the way back, which takes the full 0.5, is still running.
    slideOutAndInBecauseAlreadyShowing_ = true;
    Tween::MoveLocal(object(), originalLoc_ + Offset(), time / 2);
    co_await Seconds(time / 2);
    MoveIn();
    co_await Seconds(time / 2);
    slideOutAndInBecauseAlreadyShowing_ = false;
}

Routine SlideInEffect::MoveOut() {
    co_await Seconds(kSlideOutDelaySeconds);
    if (slideOutOtherSide) {
        Tween::MoveLocal(object(), originalLoc_ - Offset(), time / 2).With(Ease::OutSine);
        co_await Seconds(time / 2);
    }
    // After leaving by the far side the panel jumps straight to the waiting place, so that it next
    // comes in from the usual side.
    Tween::MoveLocal(object(), originalLoc_ + Offset(), slideOutOtherSide ? 0 : time / 2);
    if (dontAutoDeactivateOnSlideout) co_return;
    co_await Seconds(kHideAfterSlideOutSeconds);
    object().SetActive(false);
}

}  // namespace dunkora
