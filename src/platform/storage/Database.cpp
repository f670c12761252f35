#include "platform/storage/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/Log.h"

namespace dunkora {
namespace {

constexpr int kBusyTimeoutMs = 5000;

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errmsg(connection));
}

/// SQLite gives its journals the mode of the main file, so this covers them too.
void CreateOwnerOnly(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
}

}  // namespace

bool DatabaseError::IsPassing() const {
    return code_ == SQLITE_FULL || code_ == SQLITE_IOERR || code_ == SQLITE_BUSY || code_ == SQLITE_NOMEM;
}

Rows::Rows(sqlite3* connection, std::string_view sql) : connection_(connection), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    statement_.reset(statement);
}

void Rows::Bind(int index, std::int64_t value) {
    Check(connection_, sqlite3_bind_int64(statement_.get(), index, value));
}

// An empty text or blob may have a null address, which SQLite would store as NULL.
void Rows::Bind(int index, std::string_view value) {
    const char* text = value.empty() ? "" : value.data();
    Check(connection_, sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, std::span<const std::byte> value) {
    Check(connection_,
          value.empty() ? sqlite3_bind_zeroblob(statement_.get(), index, 0)
                        : sqlite3_bind_blob64(statement_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT));
}

bool Rows::Next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(connection_, result);
    return result == SQLITE_ROW;
}

Rows::Type Rows::TypeOf(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
        case SQLITE_INTEGER: return Type::Integer;
        case SQLITE_BLOB: return Type::Blob;
        case SQLITE_NULL: return Type::Null;
        default: return Type::Text;
    }
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::Text(int column) const {
    const auto bytes = Blob(column);
    return bytes.empty() ? std::string() : std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::span<const std::byte> Rows::Blob(int column) const {
    const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(statement_.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    CreateOwnerOnly(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(connection);
    Check(connection, result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

void Database::Execute(const char* sql) {
    Check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Transact(const std::function<void()>& work) {
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Fails, harmlessly, where the error has already rolled the transaction back.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Verify() {
    auto verdict = Query("PRAGMA quick_check(1)");
    if (!verdict.Next() || verdict.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");
}

void Database::UseWriteAheadLog() {
    // Of two processes that switch a new file at once, one is turned away without the usual wait.
    constexpr int kRetryMs = 10;
    for (int waitedMs = 0;; waitedMs += kRetryMs) {
        const int result = sqlite3_exec(connection_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL",
                                        nullptr, nullptr, nullptr);
        if (result != SQLITE_BUSY || waitedMs >= kBusyTimeoutMs) return Check(connection_.get(), result);
        sqlite3_sleep(kRetryMs);
    }
}

std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& file, const DatabaseError& error) {
    namespace fs = std::filesystem;
    if (!fs::exists(file)) return std::nullopt;
    std::string target;
    for (int number = 1; target.empty() || fs::exists(target); ++number) {
        target = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (const auto part = file.string() + suffix; fs::exists(part)) fs::rename(part, target + suffix);
    }
    Log::Warn("{} could not be read ({}); it is kept as {}", file.string(), error.what(), target);
    return target;
}

}  // namespace dunkora
