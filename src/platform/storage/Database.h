#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/storage/WriteTrouble.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dunkora {

/// What every failing database call throws.
class DatabaseError : public std::runtime_error {
public:
    /// `systemError` is the errno behind it, if any.
    DatabaseError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), code_(code), systemError_(systemError) {}

    /// For a file that SQLite reads well enough but that is not of the shape the game makes.
    static DatabaseError Foreign(const std::string& why);
    /// For a sound store of the game's that a later version of the game has laid out anew.
    static DatabaseError FromNewerVersion(int version);

    /// True when the file itself is shown to be unfit: not a database, corrupt, or not of the game's shape. Any other
    /// failure (a full disk, too few file handles, a busy file, a failed read) says nothing about the file's health.
    bool ShowsDamage() const;
    /// True when the disk failed to give what was asked of it, which a flaky disk or a loose cable does now and then.
    bool IsReadError() const;
    bool IsFromNewerVersion() const { return isFromNewerVersion_; }
    /// SQLite's primary result code.
    int Code() const { return code_; }
    WriteTrouble Trouble() const;

private:
    int code_;
    int systemError_;
    bool isFromNewerVersion_ = false;
};

/// How the game lays out one store: the statements that make it as today's version does, each with IF NOT EXISTS,
/// and the steps that took each earlier layout to the next. This is the one place where a change of layout is made.
/// Each change adds a step, after the others, and so raises the layout's number, which tells an earlier version of
/// the game to leave the store alone. A step alters what is there; what the schema can make by itself (a new table,
/// view or index) needs only an empty step, as a store is completed from the schema after its steps.
/// Layouts are numbered from 1 in the store's user_version; a store numbered 0 was made before there were numbers,
/// and is of layout 1.
struct StoreLayout {
    // Not explicit: a store whose layout has never changed is given by its schema alone.
    constexpr StoreLayout(const char* schema, std::span<const char* const> steps = {}) : schema(schema), steps(steps) {}

    constexpr int Version() const { return static_cast<int>(steps.size()) + 1; }

    const char* schema;
    /// `steps[0]` takes layout 1 to 2, and so on.
    std::span<const char* const> steps;
};

/// The rows of one query, read with `while (rows.Next())`. Must not outlive its database.
class Rows {
public:
    enum class Type { Null, Integer, Text, Blob };

    bool Next();
    Type TypeOf(int column) const;
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    /// Valid until the next row.
    std::span<const std::byte> Blob(int column) const;

private:
    friend class Database;

    Rows(sqlite3* connection, std::string_view sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);
    void Bind(int index, std::span<const std::byte> value);

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// A connection to one SQLite file, for the platform layer's own use and for one thread at a time.
/// A missing file is created, and an existing one and its journals are made, readable by their owner only.
/// No text or blob longer than kMaxValueBytes is read or written.
class Database {
public:
    static constexpr int kMaxValueBytes = 16 << 20;

    explicit Database(const std::filesystem::path& file);

    /// Runs any number of statements that take no arguments.
    void Execute(const char* sql);

    /// Starts a query, with the arguments in place of its `?` marks.
    template <class... Args>
    Rows Query(std::string_view sql, const Args&... args) {
        Rows rows(connection_.get(), sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, args), ...);
        return rows;
    }

    template <class... Args>
    void Run(std::string_view sql, const Args&... args) {
        Query(sql, args...).Next();
    }

    /// Keeps all that `work` writes or, if it throws, none of it.
    void Transact(const std::function<void()>& work);

    /// Throws unless the whole file is sound, and either empty or of the game's layout, today's or an earlier one:
    /// holding at least one of the schema's tables, what it holds of its tables, views and indexes as the schema makes
    /// them, and no value longer than kMaxValueBytes. Other tables may be there too, but no trigger, nor an index on
    /// the schema's tables that the schema does not make. A store of an earlier layout is first taken through the
    /// steps since, and kept so only if it then passes. A sound store of the game's that a newer version laid out is
    /// left as it is, with FromNewerVersion.
    void Verify(const StoreLayout& layout);

    /// Makes what a verified store lacks of the layout and numbers it with the layout's version.
    void Complete(const StoreLayout& layout);

    /// Switches to a write-ahead log, which makes commits cheap and lets other processes read meanwhile.
    void UseWriteAheadLog();

private:
    Database(const char* name, int flags);
    void Open(const char* name, int flags);
    int UserVersion();
    /// The system's error number of the latest failed read or write of the file or its journal, or 0.
    int LastFileError();
    void CheckSound();
    /// Throws unless the store holds at least one of the layout's tables and, if `isOfTheLayout`, what it holds is as
    /// the layout makes it.
    void CheckShape(const StoreLayout& layout, bool isOfTheLayout = true);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Gives what `attempt` gives, calling it again, a few times, while it fails with a read error. Each attempt must
/// open the store afresh. Throws the last error.
template <class Attempt>
auto RetryingReadErrors(const Attempt& attempt) -> decltype(attempt()) {
    constexpr int kAttempts = 3;
    // Time for a disk that is waking or a cable that is being seated.
    constexpr std::chrono::milliseconds kPause{100};
    for (int made = 1;; ++made) {
        try {
            return attempt();
        } catch (const DatabaseError& error) {
            if (!error.IsReadError() || made == kAttempts) throw;
        }
        std::this_thread::sleep_for(kPause);
    }
}

/// Moves a closed database that gave `error`, and its journals, to a name of their own, and says so in the log.
/// Gives that name, or nothing if there is no such file.
std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& file, const DatabaseError& error);

}  // namespace dunkora
