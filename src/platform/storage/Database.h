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

struct sqlite3;
struct sqlite3_stmt;

namespace dunkora {

/// What every failing database call throws.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    /// True when the trouble lies with the machine (a full disk, a busy file) and says nothing about the file's health.
    bool IsPassing() const;

private:
    int code_;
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
/// A missing file is created, readable by its owner only.
class Database {
public:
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

    /// Throws unless the whole file is sound.
    void Verify();

    /// Switches to a write-ahead log, which makes commits cheap and lets other processes read meanwhile.
    void UseWriteAheadLog();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Moves a closed database that gave `error`, and its journals, to a name of their own, and says so in the log.
/// Gives that name, or nothing if there is no such file.
std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& file, const DatabaseError& error);

}  // namespace dunkora
