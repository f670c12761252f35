#pragma once

#include <filesystem>
#include <string_view>

namespace dunkora {

inline constexpr std::string_view kDefaultProfile = "default";

/// `$XDG_DATA_HOME/<appName>`, or the same under `~/.local/share`. Throws std::runtime_error if neither is known.
std::filesystem::path DefaultDataFolder(std::string_view appName = "dunkora");

/// The folder of one profile inside the data folder; nothing is created.
/// Throws std::runtime_error for a name that is not a plain folder name.
std::filesystem::path ProfileFolder(const std::filesystem::path& dataFolder, std::string_view profile);

/// Creates a folder that only its owner can enter, unless it exists. Throws std::runtime_error if it cannot.
void CreatePrivateFolder(const std::filesystem::path& folder);

}  // namespace dunkora
