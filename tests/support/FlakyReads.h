#pragma once

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace dunkora {

/// While it lives, SQLite's reads of one file fail as on a flaky disk or a loose cable: the first `failures` reads
/// past its first page give EIO, and the others read as usual. Its first page is spared so that the failures fall
/// inside a read, not at the opening. One at a time, and with no other thread reading meanwhile.
class FlakyReads {
public:
    FlakyReads(const std::filesystem::path& file, int failures) : vfs_(sqlite3_vfs_find(nullptr)) {
        struct stat status {};
        EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
        device_ = status.st_dev;
        inode_ = status.st_ino;
        failuresLeft_ = failures;
        failed_ = 0;
        // The system's SQLite reads its files with pread64 alone.
        original_ = reinterpret_cast<Read>(vfs_->xGetSystemCall(vfs_, "pread64"));
        EXPECT_TRUE(original_) << "SQLite reads otherwise here";
        vfs_->xSetSystemCall(vfs_, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(&Flaky));
    }
    FlakyReads(const FlakyReads&) = delete;
    ~FlakyReads() { vfs_->xSetSystemCall(vfs_, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(original_)); }

    /// How many reads have failed so far.
    static int Failed() { return failed_; }

private:
    using Read = ssize_t (*)(int, void*, size_t, off64_t);
    static constexpr off64_t kFirstPageBytes = 4096;

    static ssize_t Flaky(int descriptor, void* buffer, size_t count, off64_t offset) {
        struct stat status {};
        if (offset >= kFirstPageBytes && failuresLeft_ > 0 && fstat(descriptor, &status) == 0 &&
            status.st_dev == device_ && status.st_ino == inode_) {
            --failuresLeft_;
            ++failed_;
            errno = EIO;
            return -1;
        }
        return original_(descriptor, buffer, count, offset);
    }

    sqlite3_vfs* vfs_;
    static inline Read original_ = nullptr;
    static inline dev_t device_ = 0;
    static inline ino_t inode_ = 0;
    static inline int failuresLeft_ = 0;
    static inline int failed_ = 0;
};

}  // namespace dunkora
