#pragma once

#include "platform/services/Device.h"

namespace dunkora {

/// A Linux desktop. It has nothing to vibrate with, so pulses only reach the debug log.
class DesktopDevice final : public Device {
public:
    std::int64_t UtcSeconds() const override;
    std::string Model() const override;
    bool HasTouchScreen() const override;
    void OpenUrl(const std::string& url) override;
    void RevealFile(const std::filesystem::path& file) override;
    void Vibrate() override;
    void PlayHaptic(Haptic kind) override;
};

}  // namespace dunkora
