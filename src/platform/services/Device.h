#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/scene/Services.h"

namespace dunkora {

enum class Haptic { Selection, LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure };

/// The machine the game runs on.
class Device : public Service {
public:
    /// The wall clock, in whole seconds since 1970.
    virtual std::int64_t UtcSeconds() const = 0;
    virtual std::string Model() const = 0;
    virtual bool HasTouchScreen() const = 0;

    /// Hands a web, mail or store address to the system.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Opens the file manager where `file` lies.
    virtual void RevealFile(const std::filesystem::path& file) = 0;
    /// One default pulse.
    virtual void Vibrate() = 0;
    virtual void PlayHaptic(Haptic kind) = 0;
};

}  // namespace dunkora
