/*
 * Opens the exit box on the back key and animates the hint arrow.
 */
#include "career/map/TourScreen.h"

#include "core/dialog/ModalDialog.h"
#include "core/hints/HintArrow.h"
#include "platform/animation/Tween.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"

namespace dunkora {

void TourScreen::FixedUpdate() {
    // While the tournament panel is open, the key must not bring up the exit box as well.
    if (Input::KeyPressed(Key::Escape) && ModalDialog::BackKeyIsFor() && !tournamentPanel->IsActive())
        exitBox->SetActive(true);
}

void MapHintArrow::Start() {
    Tween::Scale(object(), {1.1f, 1}, 0.5f).With(Ease::InOutSine).PingPong();
}

void MapHintArrow::LateUpdate() {
    object().alpha = HintArrow::IsBehindDialog(object()) ? 0 : 1;
}

}  // namespace dunkora
