#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/Database.h"
#include "platform/storage/PreferenceValue.h"

namespace dunkora {

/// The SQLite file behind a profile's preferences. Holds the profile for this process for as long as it lives.
class SaveFile {
public:
    /// Throws std::runtime_error if the folder cannot be used or another copy of the game has it.
    explicit SaveFile(const std::filesystem::path& profileFolder);

    /// Reads everything; call it once, first. A damaged file, or one not of the game's shape, is moved aside and an
    /// empty one begun; one of an older layout is brought up to date. A failed read is tried again a few times. Any
    /// other failure, and a save that a newer version of the game laid out, throws std::runtime_error and leaves the
    /// file alone.
    PreferenceMap Load();
    /// Stores all the changes, or throws DatabaseError and stores none.
    void Write(const PreferenceChanges& changes);

    const std::optional<std::filesystem::path>& SetAsideAs() const { return setAsideAs_; }

private:
    /// The system drops this lock with the process, so a crash never leaves a profile shut.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor_ = -1;
    };

    Database& Open();
    PreferenceMap Read();

    FolderLock lock_;
    std::filesystem::path file_;
    std::optional<Database> database_;
    bool readyToWrite_ = false;
    std::optional<std::filesystem::path> setAsideAs_;
};

}  // namespace dunkora
