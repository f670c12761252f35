/*
 * Polls pointers and keys and writes presses and releases as flags on the players' controllers.
 * Each update that runs to the end first clears the flags of the frame before, then sets new ones
 * through Press and Release, which also tell the button's look.
 */
#include "match/controls/JumpButton.h"

#include <algorithm>

#include "match/controls/Bindings.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

// Fractions of the screen's height.
constexpr float kJumpRegionTop = 0.7f;
constexpr float kSwipeLength = 0.35f;

bool JumpKeyPressed(const KeySet& keys) {
    return std::ranges::any_of(keys.jump, Input::KeyPressed);
}

bool JumpKeyReleased(const KeySet& keys) {
    return std::ranges::any_of(keys.jump, Input::KeyReleased);
}

}  // namespace

void JumpButton::OnEnable() {
    shownInFrame_ = Time::FrameCount();
    for (const auto& look : looks)
        if (look) look(false);
}

void JumpButton::OnDisable() {
    // ClearEdges looks up both players, so both must still exist. Without this, a flag set just
    // before the controls are hidden would stay up, since Update no longer runs to take it down.
    if (gameController && gameController->playerController && gameController->enemyPlayerController) ClearEdges();
}

void JumpButton::Update() {
    // The tap that closed a dialog ends in the frame that shows the controls again, and is no shot.
    if (gameController->showingMsg || Time::Scale() == 0 || Time::FrameCount() == shownInFrame_) return;
    // Has to come before detection, or it would wipe the edges found in this same frame.
    ClearEdges();
    gameController->twoPlayerMode ? DetectTwoPlayerJump() : DetectOnePlayerJump();
}

void JumpButton::ClearEdges() {
    for (const int player : {0, 1}) {
        PlayerController& controller = gameController->Controller(player);
        // The computer's flags are left as they are; no key or finger speaks for it.
        if (controller.isComputer) continue;
        controller.SetJumpButtonDown(false);
        controller.SetJumpButtonUp(false);
    }
}

void JumpButton::DetectOnePlayerJump() {
    bool press = JumpKeyPressed(kOnePlayerKeys);
    bool release = JumpKeyReleased(kOnePlayerKeys);
    bool swiped = false;
    for (const Touch& pointer : ReadPointers()) {
        const Vec2 at = pointer.position;
        // Only the right half of the screen, up to 0.7 of its height, counts as the button; a
        // release elsewhere is ignored too.
        if (at.x <= 0.5f || at.y > kJumpRegionTop) continue;
        if (pointer.phase == TouchPhase::Began) {
            press = true;
            startPosY_ = at.y;
        } else if (pointer.phase == TouchPhase::Ended) {
            release = true;
            // Height grows upward: a press that began at 0.2 must end above 0.55 to be a swipe.
            swiped = startPosY_ > 0 && at.y > startPosY_ + kSwipeLength;
        }
    }
    // One edge at most is sent per frame. A press beats a release, and the swipe that came with
    // that release is then dropped.
    if (press) {
        Press(0);
    } else if (release) {
        Release(0);
        if (swiped) gameController->UserSwipedUp();
    }
}

void JumpButton::DetectTwoPlayerJump() {
    for (const Touch& pointer : ReadPointers()) {
        const auto [player, across] = Seat(pointer);
        // The right-hand half is for jumping. Exactly 0.5 belongs neither to this button nor to
        // the move pad, which takes what is below it.
        if (across <= 0.5f) continue;
        if (pointer.phase == TouchPhase::Began) Press(player);
        if (pointer.phase == TouchPhase::Ended) Release(player);
    }
    for (const int player : {0, 1}) {
        if (JumpKeyPressed(kTwoPlayerKeys[player]))
            Press(player);
        else if (JumpKeyReleased(kTwoPlayerKeys[player]))
            Release(player);
    }
}

void JumpButton::Press(int player) {
    gameController->Controller(player).SetJumpButtonDown(true);
    if (looks[player]) looks[player](true);
}

void JumpButton::Release(int player) {
    gameController->Controller(player).SetJumpButtonUp(true);
    if (looks[player]) looks[player](false);
}

}  // namespace dunkora
