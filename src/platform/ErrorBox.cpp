#include "platform/ErrorBox.h"

#include <string_view>

#include <SDL.h>

namespace dunkora {

bool ShowErrorBox(const std::string& title, const std::string& message) {
    // The hint reads the environment's SDL_VIDEODRIVER too.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool shown = driver ? std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy"
                              : SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    return shown && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace dunkora
