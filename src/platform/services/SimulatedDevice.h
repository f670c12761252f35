#pragma once

#include <vector>

#include "platform/scene/Time.h"
#include "platform/services/Device.h"

namespace dunkora {

/// The device of a headless run. Its clock follows the frames, and it notes what it is asked to do.
class SimulatedDevice final : public Device {
public:
    SimulatedDevice(std::int64_t clock, bool touch) : clockAtLaunch(clock), touchScreen(touch) {}

    std::int64_t UtcSeconds() const override {
        return clockAtLaunch + static_cast<std::int64_t>(Time::RealSinceLaunch());
    }
    std::string Model() const override { return "Simulated device"; }
    bool HasTouchScreen() const override { return touchScreen; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void RevealFile(const std::filesystem::path& file) override { revealedFiles.push_back(file); }
    void Vibrate() override { ++vibrations; }
    void PlayHaptic(Haptic kind) override { lastHaptic = kind, ++haptics; }

    std::int64_t clockAtLaunch;
    bool touchScreen;
    std::vector<std::string> openedUrls;
    std::vector<std::filesystem::path> revealedFiles;
    int vibrations = 0;
    int haptics = 0;
    Haptic lastHaptic = Haptic::Selection;
};

}  // namespace dunkora
