#include "core/dialog/DialogButtons.h"

#include <utility>

#include "core/audio/GameSounds.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"

namespace dunkora {

void ShowDialogButton::OnClick() {
    GameSounds::instance->Play_select();
    objectToShow->SetActive(true);
}

void CloseButton::Close() {
    GameSounds::instance->Play_select();
    objectToClose->SetActive(false);
}

void BackKeyCloser::Update() {
    // Frames rather than physics steps, so that a dialog that stops the clock still closes.
    if (Input::KeyPressed(Key::Escape)) pressedInFront_ = ModalDialog::BackKeyIsFor(dialog.Get());
    if (Input::KeyReleased(Key::Escape) && std::exchange(pressedInFront_, false) &&
        ModalDialog::BackKeyIsFor(dialog.Get()))
        close();
}

void ExitBox::ExitGame() {
    Application::Quit();
}

}  // namespace dunkora
