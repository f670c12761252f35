#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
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

/// Thrown where a file cannot be opened because the program, or the system, has no file handles left: a shortage
/// outside the game, which says nothing about the file.
class OutOfFileHandles : public std::runtime_error {
public:
    explicit OutOfFileHandles(const std::filesystem::path& file);
};

/// Whether `error`, an errno, is a want of file handles.
bool IsOutOfFileHandles(int error);

/// Keeps the first shortage of file handles since the last `TakeFileShortage`, from any thread, so that the launch can
/// be refused for it.
void NoteFileShortage(const OutOfFileHandles& shortage);
/// What `NoteFileShortage` kept, if anything, which it forgets.
std::optional<std::string> TakeFileShortage();

/// The whole file, or nothing when it cannot be read. Throws `OutOfFileHandles`.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace dunkora
