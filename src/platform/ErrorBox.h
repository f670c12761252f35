#pragma once

#include <string>

namespace dunkora {

/// Shows `message` in a box of its own and waits until the user closes it: for a program that is about to end, whose
/// user may have started it from a menu and sees no terminal. Shows nothing where there is no display, nor under the
/// offscreen driver of headless runs. Answers why a box could not be shown where there was a display for it, and an
/// empty text when it was shown or there was none.
std::string ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace dunkora
