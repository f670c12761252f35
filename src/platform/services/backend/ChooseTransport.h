#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/backend/BackendTransport.h"

namespace dunkora {

class Settings;

/// The hosted back-end when the settings give its address and title id, otherwise the embedded one.
std::unique_ptr<BackendTransport> ChooseTransport(const Settings& settings, const std::filesystem::path& dataFolder);

}  // namespace dunkora
