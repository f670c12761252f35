#include "platform/ErrorBox.h"

#include <string_view>

#include <SDL.h>

#include "platform/text/Strings.h"

namespace dunkora {
namespace {

/// The box takes a line as it comes, however long, so the message is broken between words.
constexpr int kLongestLine = 72;

std::string Wrapped(const std::string& message) {
    std::string wrapped;
    int length = 0;
    for (const std::string& word : Split(message, ' ')) {
        const int letters = CountCharacters(word);
        if (length > 0 && length + 1 + letters > kLongestLine) {
            wrapped += '\n';
            length = 0;
        } else if (length > 0) {
            wrapped += ' ';
            ++length;
        }
        wrapped += word;
        length += letters;
    }
    return wrapped;
}

}  // namespace

std::string ShowErrorBox(const std::string& title, const std::string& message) {
    // The hint reads the environment's SDL_VIDEODRIVER too.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool displayed = driver ? std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy"
                                  : SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!displayed) return {};
    SDL_ClearError();
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr) == 0)
        return {};
    const std::string why = SDL_GetError();
    return why.empty() ? "no reason given" : why;
}

}  // namespace dunkora
