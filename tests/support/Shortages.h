#pragma once

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>

namespace dunkora {

/// While it lives, no file can be written to, as on a full disk.
class FullDisk {
public:
    FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        const rlimit none{0, previousLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previousLimit_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    void (*previousHandler_)(int);
    rlimit previousLimit_{};
};

/// While it lives, a folder stands where SQLite keeps the write-ahead log of `database`, so that SQLite cannot open
/// it, just as when the system is out of file handles. (Taking the handles themselves would take them from the
/// sanitizers too.)
class BlockedJournal {
public:
    explicit BlockedJournal(const std::filesystem::path& database) : journal_(database.string() + "-wal") {
        std::filesystem::create_directory(journal_);
    }
    BlockedJournal(const BlockedJournal&) = delete;
    ~BlockedJournal() { std::filesystem::remove(journal_); }

private:
    std::filesystem::path journal_;
};

/// While it lives, files and folders are made with exactly the modes asked for.
class OpenUmask {
public:
    OpenUmask() : previous_(umask(0)) {}
    OpenUmask(const OpenUmask&) = delete;
    ~OpenUmask() { umask(previous_); }

private:
    mode_t previous_;
};

}  // namespace dunkora
