#include "match/controls/Bindings.h"

#include "platform/render/Screen.h"

namespace dunkora {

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
    const Vec2 at = pointer.position;
    return at.x < 0.5f ? SeatedPointer{0, 1 - at.y} : SeatedPointer{1, at.y};
}

}  // namespace dunkora
