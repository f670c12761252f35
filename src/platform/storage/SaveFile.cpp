/*
 * Loads one profile's preferences from a SQLite file into a map and stores batches of changes,
 * each batch in one transaction. The folder lock is taken at construction, before the database is
 * touched; the connection is opened by the first call that needs it and then kept. Load turns
 * database errors into three outcomes: a save from a newer version and a passing read failure are
 * thrown to the caller, while a damaged file is moved aside and an empty map returned. Setting the
 * log mode and completing the layout wait for the first Write.
 */
#include "platform/storage/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/storage/DataFolder.h"

namespace dunkora {
namespace fs = std::filesystem;
namespace {

constexpr StoreLayout kLayout(
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");

/// Far beyond what the game writes, and a bound on what a save made elsewhere can cost at start-up.
constexpr std::size_t kMaxKeys = 100'000;
constexpr std::size_t kMaxBytes = 64 << 20;

// The count rounds down: with 4-byte integers, 10 bytes give two of them and the last 2 bytes are
// dropped, which is why only the first target.size() bytes are copied. Copying bytes also avoids
// reading an int from an address that may not be aligned for one.
std::vector<int> ToIntegers(std::span<const std::byte> bytes) {
    std::vector<int> integers(bytes.size() / sizeof(int));
    const auto target = std::as_writable_bytes(std::span(integers));
    std::ranges::copy(bytes.first(target.size()), target.begin());
    return integers;
}

// The value column has no declared type, so SQLite keeps each value in the kind it was bound as,
// and that kind picks the alternative here.
PreferenceValue ReadValue(const Rows& row, int column) {
    switch (row.TypeOf(column)) {
        case Rows::Type::Integer: return static_cast<int>(row.Integer(column));
        case Rows::Type::Blob: return ToIntegers(row.Blob(column));
        default: return row.Text(column);
    }
}

std::size_t SizeOf(const PreferenceValue& value) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, int>) {
                return sizeof(int);
            } else {
                // The operand of sizeof is not evaluated, so held[0] is harmless on an empty text
                // or array. Three 4-byte integers count as 12 bytes.
                return held.size() * sizeof(held[0]);
            }
        },
        value);
}

// These overloads choose the kind a value is bound as, the counterpart of ReadValue. The text and
// array forms return views, so the value must outlive the statement that uses them.
std::int64_t ToColumn(int value) {
    return value;
}
std::string_view ToColumn(const std::string& value) {
    return value;
}
std::span<const std::byte> ToColumn(const std::vector<int>& values) {
    return std::as_bytes(std::span(values));
}

}  // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder) {
    CreatePrivateFolder(folder);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw std::runtime_error(fmt::format("cannot open the folder {}: {}", folder.string(), std::strerror(errno)));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed by hand.
        close(descriptor_);
        throw std::runtime_error(
            fmt::format("the profile \"{}\" is already open in another copy of the game; close that one, or pick "
                        "another profile with --profile",
                        folder.filename().string()));
    }
}

SaveFile::FolderLock::~FolderLock() {
    close(descriptor_);
}

SaveFile::SaveFile(const fs::path& profileFolder) : lock_(profileFolder), file_(profileFolder / "save.db") {}

PreferenceMap SaveFile::Load() {
    try {
        return RetryingReadErrors([this] {
            // Each attempt drops the previous connection, so a retry starts from a newly opened
            // file.
            database_.reset();
            return Read();
        });
    } catch (const DatabaseError& error) {
        // The connection is closed before the file may be moved; the next Write then opens a new
        // file at the old path.
        database_.reset();
        if (error.IsFromNewerVersion()) {
            throw std::runtime_error(fmt::format(
                "the save {} was made by a newer version of the game and is kept for it; play on with that version, "
                "or pick another profile with --profile",
                file_.string()));
        }
        if (!error.ShowsDamage()) {
            throw std::runtime_error(fmt::format("cannot read the save {} just now: {}", file_.string(), error.what()));
        }
        setAsideAs_ = SetAsideUnreadable(file_, error);
        return {};
    }
}

Database& SaveFile::Open() {
    if (!database_) {
        // With the file to ourselves SQLite needs no shared index on disk, so a save still opens on a full disk.
        database_.emplace(file_).Execute("PRAGMA locking_mode = EXCLUSIVE");
    }
    return *database_;
}

PreferenceMap SaveFile::Read() {
    Database& database = Open();
    database.Verify(kLayout);
    // A file with no schema has no preferences table yet, and selecting from it would fail.
    const bool isNew = !database.Query("SELECT 1 FROM sqlite_master").Next();
    if (isNew) return {};

    PreferenceMap values;
    std::size_t bytes = 0;
    // One row past the limit is enough to tell that a save is too large: at most 100,001 rows are
    // read, however many it holds.
    const auto limit = static_cast<std::int64_t>(kMaxKeys + 1);
    for (auto rows = database.Query("SELECT key, value FROM preferences LIMIT ?", limit); rows.Next();) {
        const auto entry = values.emplace(rows.Text(0), ReadValue(rows, 1)).first;
        bytes += entry->first.size() + SizeOf(entry->second);
        if (values.size() > kMaxKeys || bytes > kMaxBytes) {
            throw DatabaseError::Foreign("it holds far more than the game ever writes");
        }
    }
    return values;
}

void SaveFile::Write(const PreferenceChanges& changes) {
    Database& database = Open();
    // The flag is set only after both steps succeed, so if either throws, the next Write repeats
    // them.
    if (!readyToWrite_) {
        database.UseWriteAheadLog();
        database.Complete(kLayout);
        readyToWrite_ = true;
    }
    database.Transact([&] {
        // The clearing comes before the values, so what was set after it within the same batch
        // survives.
        if (changes.clearFirst) database.Run("DELETE FROM preferences");
        for (const auto& [key, value] : changes.values) {
            const auto store = [&database, &name = key](const auto& held) {
                database.Run("REPLACE INTO preferences VALUES (?, ?)", name, ToColumn(held));
            };
            if (value) {
                std::visit(store, *value);
            } else {
                database.Run("DELETE FROM preferences WHERE key = ?", key);
            }
        }
    });
}

}  // namespace dunkora
