#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dunkora {

/// The files that ship with the game, found next to the program whether it is installed or in its build folder.
class Assets {
public:
    /// `Path("audio/dunk.ogg")`. Throws std::runtime_error when there is no asset folder at all.
    static std::filesystem::path Path(std::string_view relative);
    static std::filesystem::path FontPath(std::string_view file);
};

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace dunkora
