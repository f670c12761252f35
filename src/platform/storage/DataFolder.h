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

/// Creates a folder, and any missing above it, that only its owner can enter; one that exists is made so. Throws
/// std::runtime_error if it cannot be created.
void CreatePrivateFolder(const std::filesystem::path& folder);

/// Takes every permission away from all but the owner of a file or folder. One that is missing is let be, and one that
/// cannot be changed is logged and let be: it is still usable.
void KeepPrivate(const std::filesystem::path& path);

}  // namespace dunkora
