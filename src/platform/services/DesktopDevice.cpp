#include "platform/services/DesktopDevice.h"

#include <cctype>
#include <ctime>

#include <SDL.h>

#include "platform/Log.h"

namespace dunkora {
namespace {

/// SDL starts the system's opener directly, with `target` as its one argument; no shell reads it.
void HandToSystem(const std::string& target) {
    if (SDL_OpenURL(target.c_str()) != 0) Log::Warn("Cannot open {}: {}", target, SDL_GetError());
}

}  // namespace

std::int64_t DesktopDevice::UtcSeconds() const {
    return std::time(nullptr);
}

std::string DesktopDevice::Model() const {
    return fmt::format("{} desktop", SDL_GetPlatform());
}

bool DesktopDevice::HasTouchScreen() const {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // Anything else the opener would take for an option or a file.
    if (url.find(':') != std::string::npos && std::isalpha(static_cast<unsigned char>(url.front())))
        HandToSystem(url);
    else
        Log::Warn("\"{}\" is not a link", url);
}

void DesktopDevice::RevealFile(const std::filesystem::path& file) {
    HandToSystem(std::filesystem::absolute(file).parent_path());
}

void DesktopDevice::Vibrate() {
    Log::Debug("Vibration");
}

void DesktopDevice::PlayHaptic(Haptic kind) {
    Log::Debug("Haptic {}", static_cast<int>(kind));
}

}  // namespace dunkora
