#include "platform/storage/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/Log.h"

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
    fs::path made;
    for (const auto& part : folder) {
        made /= part;
        // Made private from the start, so that no other user can slip in before it is tightened.
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            throw std::runtime_error(
                fmt::format("cannot create the folder {}: {}", made.string(), std::strerror(errno)));
        }
    }
    if (std::error_code unknown; !fs::is_directory(folder, unknown)) {
        throw std::runtime_error(fmt::format("{} is not a folder", folder.string()));
    }
    KeepPrivate(folder);
}

void KeepPrivate(const fs::path& path) {
    constexpr auto kOthers = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error || (status.permissions() & kOthers) == fs::perms::none) return;
    fs::permissions(path, kOthers, fs::perm_options::remove, error);
    if (error) Log::Warn("{} stays open to others: {}", path.string(), error.message());
}

}  // namespace dunkora
