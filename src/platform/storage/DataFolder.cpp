#include "platform/storage/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

namespace dunkora {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxProfileNameBytes = 64;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

bool IsPlainName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
    return !name.empty() && name.size() <= kMaxProfileNameBytes && !name.starts_with('.') &&
           std::ranges::none_of(name, isForbidden);
}

}  // namespace

fs::path DefaultDataFolder(std::string_view appName) {
    if (const auto dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / appName;
    if (const auto home = PathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share" / appName;
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

fs::path ProfileFolder(const fs::path& dataFolder, std::string_view profile) {
    if (!IsPlainName(profile)) {
        throw std::runtime_error(
            fmt::format("a profile name has 1 to {} characters, holds no slash and does not start with a dot",
                        kMaxProfileNameBytes));
    }
    return dataFolder / "profiles" / profile;
}

void CreatePrivateFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot create the folder {}: {}", folder.string(), error.message()));
}

}  // namespace dunkora
