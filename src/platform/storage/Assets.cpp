#include "platform/storage/Assets.h"

#include <cerrno>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace dunkora {
namespace {

namespace fs = std::filesystem;

fs::path FindResources() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/dunkora";
    for (const fs::path& folder : {programFolder / "share/dunkora", installed})
        if (fs::is_directory(folder / "assets", error)) return folder;
    throw std::runtime_error("the game's assets are missing: there is no folder " + (installed / "assets").string());
}

const fs::path& Resources() {
    static const fs::path folder = FindResources();
    return folder;
}

/// Written by the threads that rasterise as well.
struct Shortage {
    std::mutex mutex;
    std::optional<std::string> first;
};

Shortage& TheShortage() {
    static Shortage shortage;
    return shortage;
}

}  // namespace

fs::path Assets::Path(std::string_view relative) {
    return Resources() / "assets" / relative;
}

fs::path Assets::FontPath(std::string_view file) {
    return Resources() / "fonts" / file;
}

OutOfFileHandles::OutOfFileHandles(const fs::path& file)
    : std::runtime_error("too many open files to read " + file.string()) {}

bool IsOutOfFileHandles(int error) {
    return error == EMFILE || error == ENFILE;
}

void NoteFileShortage(const OutOfFileHandles& shortage) {
    const std::lock_guard lock(TheShortage().mutex);
    if (!TheShortage().first) TheShortage().first = shortage.what();
}

std::optional<std::string> TakeFileShortage() {
    const std::lock_guard lock(TheShortage().mutex);
    return std::exchange(TheShortage().first, std::nullopt);
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    errno = 0;
    std::ifstream stream(file, std::ios::binary);
    if (!stream && IsOutOfFileHandles(errno)) throw OutOfFileHandles(file);
    if (!stream || !fs::is_regular_file(file, error)) return std::nullopt;
    // Read in one piece of the file's own size: a growing buffer would leave a trail of freed blocks behind, and up
    // to twice the text's size held for as long as the text is kept.
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    stream.read(contents.data(), static_cast<std::streamsize>(size));
    contents.resize(static_cast<std::size_t>(stream.gcount()));
    return contents;
}

}  // namespace dunkora
