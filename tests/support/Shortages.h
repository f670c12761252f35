#pragma once

#include <csignal>
#include <cstdlib>
#include <set>

#include <dirent.h>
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

/// While it lives, the process can open only `spare` more files.
class FewFileHandles {
public:
    explicit FewFileHandles(int spare) {
        getrlimit(RLIMIT_NOFILE, &previousLimit_);
        std::set<int> open;
        DIR* folder = opendir("/proc/self/fd");
        while (const dirent* entry = readdir(folder)) {
            if (entry->d_name[0] != '.') open.insert(std::atoi(entry->d_name));
        }
        open.erase(dirfd(folder));
        closedir(folder);
        // A new handle takes the lowest free number, and only numbers below the limit are given.
        int limit = 0;
        for (int free = 0; open.contains(limit) || free++ < spare;) ++limit;
        const rlimit few{static_cast<rlim_t>(limit), previousLimit_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &few);
    }
    FewFileHandles(const FewFileHandles&) = delete;
    ~FewFileHandles() { setrlimit(RLIMIT_NOFILE, &previousLimit_); }

private:
    rlimit previousLimit_{};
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
