#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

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

    /// True when the file itself is shown to be unfit: not a database, corrupt, or not of the game's shape. Any other
    /// failure (a full disk, too few file handles, a busy file) says nothing about the file's health.
    bool ShowsDamage() const;
    WriteTrouble Trouble() const;

private:
    int code_;
    int systemError_;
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

    /// Throws unless the whole file is sound, and either empty or holding each table, view and index that `schema`
    /// makes, as it makes them. Other tables may be there too, but no trigger, nor an index on the schema's tables that
    /// the schema does not make.
    void Verify(const char* schema);

    /// Switches to a write-ahead log, which makes commits cheap and lets other processes read meanwhile.
    void UseWriteAheadLog();

private:
    Database(const char* name, int flags);
    void Open(const char* name, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Moves a closed database that gave `error`, and its journals, to a name of their own, and says so in the log.
/// Gives that name, or nothing if there is no such file.
std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& file, const DatabaseError& error);

}  // namespace dunkora
