#include "core/dialog/DialogButtons.h"

#include "core/audio/GameSounds.h"
#include "platform/Engine.h"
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

void ExitBox::ExitGame() {
    Application::Quit();
}

}  // namespace dunkora
