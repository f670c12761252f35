/*
 * Each enabling restores the default layout with the second amount hidden, so a payer that wants
 * it must show it after OnEnable has run.
 */
#include "core/dialog/MessageBox.h"

#include "core/audio/GameSounds.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace dunkora {

void MessageBox::OnEnable() {
    picture->SetActive(true);
    amount->object().SetActive(true);
    cashAmountHolder->SetActive(false);
    GameSounds::instance->Play_coin_glow();
}

void MessageBox::ContinueButton() {
    GameSounds::instance->Play_select();
    object().SetActive(false);
}

}  // namespace dunkora
