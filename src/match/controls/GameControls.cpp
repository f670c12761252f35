#include "match/controls/GameControls.h"

#include <algorithm>

#include "match/controls/Bindings.h"
#include "platform/services/Device.h"

namespace dunkora {

void GameControls::Start() {
    if (!dress) return;
    // Before anything is pressed, guess from the device: a touch screen is played by touch, a computer without one
    // mostly by keys. Someone who plays it with the mouse gets the full controls with the first click.
    look_ = Use<Device>().HasTouchScreen() ? ControlsLook::Full : ControlsLook::Quiet;
    dress(look_);
}

void GameControls::Update() {
    if (!dress) return;
    const auto began = [](const Touch& pointer) { return pointer.phase == TouchPhase::Began; };
    if (std::ranges::any_of(ReadPointers(), began))
        Dress(ControlsLook::Full);
    else if (PlayKeyPressed())
        Dress(ControlsLook::Quiet);
}

void GameControls::Dress(ControlsLook look) {
    if (look == look_) return;
    look_ = look;
    dress(look);
}

}  // namespace dunkora
