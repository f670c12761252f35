/*
 * Runs the two breaks, the timeout and half-time. Both enter through BeginBreak, which raises
 * showingMsg and halts the tip-off, and both leave through ExitTimeout, which starts the next
 * play.
 */
#include "ads/model/AdMediation.h"
#include "core/audio/GameNoise.h"
#include "core/audio/GameSounds.h"
#include "core/hints/GameHintMsg.h"
#include "match/breaks/TimeoutButton.h"
#include "match/breaks/TimeoutScreen.h"
#include "match/commentary/VoiceOvers.h"
#include "match/controls/GameControls.h"
#include "match/flow/GameController.h"
#include "match/player/PlayerController.h"
#include "platform/scene/Time.h"

namespace dunkora {
namespace {

constexpr float kUntilEndOfHalfLine = 1.25f;

}  // namespace

void GameController::TakeTimeout() {
    if (showingMsg || decided_) return;
    gameNoise->PauseBgSqueaks();
    GameSounds::instance->Play_light_click();
    timeoutButton->SetHasBall(false);
    AdMediation::HideTopBanner();

    // A refused request only shows a hint: no timeout is spent and play goes on.
    if (!playerController->hasBall) {
        ShowHint(true).NeedBallForTimeout();
    } else if (timeouts_ <= 0) {
        ShowHint(true).NoTimeoutsLeft();
    } else {
        GameSounds::instance->Play_whistle_02();
        BeginBreak(timeouts_ - 1);
        pauseDialog->SetActive(false);
        playerController->Reset();
        timeoutScreen->Open();
    }
}

Routine GameController::EnterHalfTime() {
    Time::SetScale(1);
    gameNoise->PauseBgSqueaks();
    // Unused timeouts do not carry over: one left becomes three, not four.
    BeginBreak(kTimeoutsPerHalf);
    halfTime->SetActive(true);
    // Game time stands still during the break, and the line belongs to the break.
    co_await UnscaledSeconds(kUntilEndOfHalfLine);
    // The user may have left the break during the wait, and the line would then run into the next
    // play.
    if (showingMsg) voiceOvers->PlayEndOfHalf();
}

void GameController::BeginBreak(int timeoutsLeft) {
    showingMsg = true;
    // Without this the pending tip-off could throw its ball behind the break.
    tipOff_.Stop();
    SetTimeouts(timeoutsLeft);
    timeoutButton->SetHasBall(false);
    CloseHint();
    gameControls->object().SetActive(false);
}

void GameController::ExitTimeout() {
    // A second call would otherwise set up another play.
    if (!showingMsg) return;
    GameSounds::instance->Play_select();
    HideHintArrows();
    CloseHint();
    showingMsg = false;
    Time::SetScale(gamePlayTimeScale_);
    timeoutScreen->object().SetActive(false);
    gameControls->object().SetActive(true);
    NewPlay(true);
}

}  // namespace dunkora
