#include "platform/storage/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace dunkora {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxProfileNameBytes = 64;
constexpr mode_t kOthersAccess = S_IRWXG | S_IRWXO;
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

bool IsPlainName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
    return !name.empty() && name.size() <= kMaxProfileNameBytes && !name.starts_with('.') &&
           std::ranges::none_of(name, isForbidden);
}

std::string Reason(int error) {
    return std::generic_category().message(error);
}

/// A descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

/// A file or folder held by a descriptor that only names it: it cannot be read through, and closing it does not drop
/// the locks that SQLite holds on the same file in this process, as closing any other descriptor of it would.
struct Entry {
    Descriptor descriptor;
    struct stat status {};
};

/// `name` in `folder` as it is, never what it links to. None for one that is missing; what cannot be looked at is
/// logged.
std::optional<Entry> Look(int folder, const char* name, const fs::path& shown) {
    Entry entry{Descriptor(openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC))};
    if (entry.descriptor && fstat(entry.descriptor.Get(), &entry.status) == 0) return entry;
    if (errno != ENOENT) Log::Warn("{} stays open to others: {}", shown.string(), Reason(errno));
    return std::nullopt;
}

/// Takes others' access off a file or folder. A descriptor that only names a file cannot change it, so the change goes
/// through the name the system gives the descriptor itself. A link is let be, and so are devices, pipes and sockets,
/// which are none of the game's.
void Tighten(const Entry& entry, const fs::path& shown) {
    const mode_t mode = entry.status.st_mode;
    if ((!S_ISREG(mode) && !S_ISDIR(mode)) || (mode & kOthersAccess) == 0) return;
    const std::string self = fmt::format("/proc/self/fd/{}", entry.descriptor.Get());
    if (chmod(self.c_str(), mode & 07777 & ~kOthersAccess) != 0) {
        Log::Warn("{} stays open to others: {}", shown.string(), Reason(errno));
    }
}

/// Of the data folder's own folders, what lies at each depth.
enum class Depth { Data, Nested, Profiles, Profile };

std::optional<Depth> Within(Depth depth, std::string_view name, std::initializer_list<std::string_view> nested) {
    switch (depth) {
        case Depth::Data:
            if (std::ranges::find(nested, name) != nested.end()) return Depth::Nested;
            [[fallthrough]];
        case Depth::Nested: return name == "profiles" ? std::optional(Depth::Profiles) : std::nullopt;
        case Depth::Profiles: return Depth::Profile;
        case Depth::Profile: break;
    }
    return std::nullopt;
}

/// Tightens everything in `folder`, and goes on into those of its folders that are the data folder's own.
void TightenWithin(const Entry& folder, const fs::path& shown, Depth depth,
                   std::initializer_list<std::string_view> nested) {
    Descriptor listing(openat(folder.descriptor.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* entries = listing ? fdopendir(listing.Get()) : nullptr;
    if (!entries) {
        Log::Warn("cannot look into {} to keep it private: {}", shown.string(), Reason(errno));
        return;
    }
    listing.Release();
    while (const dirent* found = readdir(entries)) {
        const std::string_view name = found->d_name;
        if (name == "." || name == "..") continue;
        const auto entry = Look(folder.descriptor.Get(), found->d_name, shown / name);
        if (!entry) continue;
        Tighten(*entry, shown / name);
        if (const auto inner = Within(depth, name, nested); inner && S_ISDIR(entry->status.st_mode)) {
            TightenWithin(*entry, shown / name, *inner, nested);
        }
    }
    closedir(entries);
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
    const fs::path named = path.has_filename() ? path : path.parent_path();
    const fs::path parent = named.has_parent_path() ? named.parent_path() : ".";
    const Descriptor folder(open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        if (errno != ENOENT) Log::Warn("{} stays open to others: {}", path.string(), Reason(errno));
        return;
    }
    if (const auto entry = Look(folder.Get(), named.filename().c_str(), path)) Tighten(*entry, path);
}

void KeepDataFolderPrivate(const fs::path& dataFolder, std::initializer_list<std::string_view> nested) {
    Entry data{Descriptor(open(dataFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))};
    if (!data.descriptor || fstat(data.descriptor.Get(), &data.status) != 0) {
        if (errno != ENOENT) Log::Warn("{} stays open to others: {}", dataFolder.string(), Reason(errno));
        return;
    }
    Tighten(data, dataFolder);
    TightenWithin(data, dataFolder, Depth::Data, nested);
}

int CreatePrivateFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
    // The umask may only have taken more away; a file the owner could not write would be no use to the game.
    if (descriptor >= 0) fchmod(descriptor, kPrivateFile);
    return descriptor;
}

void WritePrivateFile(const fs::path& file, std::string_view contents) {
    const fs::path part = file.parent_path() / ("." + file.filename().string() + ".part");
    const auto fail = [&](int error) {
        unlink(part.c_str());
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), Reason(error)));
    };
    // What a launch that ended halfway left, which is of no use now.
    unlink(part.c_str());
    Descriptor out(CreatePrivateFile(part));
    if (!out) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), Reason(errno)));
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t written = write(out.Get(), contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) fail(written < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(written);
    }
    if (close(out.Release()) != 0) fail(errno);
    if (rename(part.c_str(), file.c_str()) != 0) fail(errno);
}

}  // namespace dunkora
