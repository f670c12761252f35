/*
 * Gathers keys, touches and the mouse into the forms that the controls poll every frame. The mouse
 * stands in as a single pointer only while no finger is reported, so the callers handle one kind
 * of input. Seat then turns a pointer into a person and a place between that person's hands.
 */
#include "match/controls/Bindings.h"

#include <algorithm>

#include "platform/render/Screen.h"

namespace dunkora {
namespace {

bool AnyPressed(const KeySet& keys) {
    return Input::KeyPressed(keys.left) || Input::KeyPressed(keys.right) ||
           std::ranges::any_of(keys.jump, Input::KeyPressed);
}

}  // namespace

bool PlayKeyPressed() {
    return AnyPressed(kOnePlayerKeys) || std::ranges::any_of(kTwoPlayerKeys, AnyPressed);
}

std::vector<Touch> ReadPointers() {
    std::vector<Touch> pointers = Input::Touches();
    if (pointers.empty()) {
        const Vec2 mouse = Input::MousePosition();
        if (Input::MousePressed())
            pointers.push_back({.phase = TouchPhase::Began, .position = mouse});
        else if (Input::MouseReleased())
            pointers.push_back({.phase = TouchPhase::Ended, .position = mouse});
        else if (Input::MouseHeld())
            pointers.push_back({.phase = TouchPhase::Held, .position = mouse});
    }
    for (Touch& pointer : pointers) pointer.position /= Screen::Size();
    return pointers;
}

SeatedPointer Seat(const Touch& pointer) {
    // The two face each other, so their hands run opposite ways: (0.2, 0.9) gives player 0 at 0.1,
    // (0.8, 0.9) gives player 1 at 0.9.
    const Vec2 at = pointer.position;
    return at.x < 0.5f ? SeatedPointer{0, 1 - at.y} : SeatedPointer{1, at.y};
}

}  // namespace dunkora
