#pragma once

namespace dunkora {

class Driver;

/// Makes `actions` random taps, holds, double taps, drags, key presses and pauses, mostly on live buttons. It keeps off
/// every button on or under an object tagged "DevTool" or "Quit", and fails on a screen that offers no way on.
void RunMonkey(Driver& driver, int actions);

}  // namespace dunkora
