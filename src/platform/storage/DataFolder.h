#pragma once

#include <filesystem>
#include <initializer_list>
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

/// Takes every permission away from all but the owner of a file or folder. One that is missing, a link (whatever it
/// leads to) or anything but a file or a folder is let be, and one that cannot be changed is logged and let be: it is
/// still usable.
void KeepPrivate(const std::filesystem::path& path);

/// Does to the data folder what `KeepPrivate` does, and to everything in it and in its own folders: `profiles/`, each
/// profile, and each folder named in `nested`, which holds the profiles of another program in the same way. Nothing is
/// done through a link, and any other folder is itself made private but not entered. The data folder may itself be a
/// link, made by its owner to keep it elsewhere.
void KeepDataFolderPrivate(const std::filesystem::path& dataFolder,
                           std::initializer_list<std::string_view> nested = {});

/// Makes a new, empty file that only its owner can read and write, whatever the umask, and answers a descriptor of it
/// open for writing, which the caller closes. Answers -1, with errno set, if the name is taken, even by a link, or the
/// file cannot be made.
int CreatePrivateFile(const std::filesystem::path& file);

/// Puts `contents` in `file`, which only its owner can read and write. They are written beside it and renamed over it
/// when whole, so that nobody ever sees half of them, and a link in its place is replaced rather than written through.
/// Throws std::runtime_error, leaving nothing behind, if it cannot.
void WritePrivateFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace dunkora
