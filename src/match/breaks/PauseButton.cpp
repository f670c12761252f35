/*
 * Pauses and resumes the match by setting the time scale and swapping the controls for the pause
 * dialog. The dialog's own active state tells whether the match is paused, so no separate flag has
 * to be kept in step. The button, the keys and the application's pause event all lead to Pause or
 * Resume.
 */
#include "match/breaks/PauseButton.h"

#include "ads/model/AdMediation.h"
#include "core/audio/GameNoise.h"
#include "core/audio/GameSounds.h"
#include "match/controls/GameControls.h"
#include "match/flow/GameController.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace dunkora {

void PauseButton::Update() {
    if (Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::P)) OnClick();
}

void PauseButton::OnApplicationPause(bool paused) {
    // Runs on leaving and on returning to the application. If the dialog is up, both set the scale
    // to 0 again, so the match stays frozen until the user resumes.
    if (IsPaused())
        Time::SetScale(0);
    else if (paused && CanPause())
        Pause();
}

bool PauseButton::IsPaused() const {
    return gameController->pauseDialog->IsActiveSelf();
}

bool PauseButton::CanPause() const {
    return !gameController->showingMsg && !gameController->gameIsOver;
}

void PauseButton::OnClick() {
    if (IsPaused()) {
        GameSounds::instance->Play_select();
        Resume();
    } else if (CanPause()) {
        Pause();
    }
}

void PauseButton::Pause() {
    GameController& game = *gameController;
    Time::SetScale(0);
    // Must be read before the next line hides the controls, or Resume would leave them hidden.
    controlsWereShown_ = game.gameControls->object().IsActiveSelf();
    game.gameControls->object().SetActive(false);
    game.startMsg->SetActive(false);
    game.gameNoise->PauseBgSqueaks();
    confirmForfeitButton->SetActive(false);
    game.pauseDialog->SetActive(true);
    AdMediation::ShowTjpGamePlayPause();
}

void PauseButton::Resume() {
    Time::SetScale(gameController->GetGamePlayTimeScale());
    gameController->pauseDialog->SetActive(false);
    gameController->gameControls->object().SetActive(controlsWereShown_);
    AdMediation::HideTopBanner();
    AdMediation::HideCenterBanner();
}

void PauseButton::Restart() {
    GameSounds::instance->Play_light_click();
    // Resuming first closes the dialog and restores the clock and the controls before the new game
    // begins.
    Resume();
    gameController->NewGame();
}

}  // namespace dunkora
