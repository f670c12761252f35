#include "platform/storage/Database.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/storage/DataFolder.h"

namespace dunkora {
namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errmsg(connection), sqlite3_system_errno(connection));
}

/// SQLite gives the journals it makes the mode of the main file, so this covers them too. Those left from before, and
/// the file itself, may have been made by older versions of the game with the mode the umask gave. What a store or a
/// journal that is a link leads to keeps the mode its owner gave it.
void OwnerOnly(const std::filesystem::path& file) {
    if (const int descriptor = CreatePrivateFile(file); descriptor >= 0) close(descriptor);
    KeepPrivate(file);
    for (const char* suffix : kJournalSuffixes) KeepPrivate(file.string() + suffix);
}

struct SchemaObject {
    std::string type;
    std::string table;
    std::string sql;

    bool operator==(const SchemaObject&) const = default;
};

/// A statement with its spacing and case evened out, so that laying out the game's schema afresh changes nothing.
std::string Evened(std::string_view sql) {
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::string evened;
    bool spaced = false;
    for (const char c : sql) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            spaced = true;
            continue;
        }
        if (spaced && !evened.empty() && isWord(evened.back()) && isWord(c)) evened += ' ';
        spaced = false;
        evened += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return evened;
}

std::map<std::string, SchemaObject> ObjectsOf(Database& database) {
    std::map<std::string, SchemaObject> objects;
    for (auto rows = database.Query("SELECT name, type, tbl_name, sql FROM sqlite_master"); rows.Next();) {
        objects.emplace(rows.Text(0), SchemaObject{rows.Text(1), rows.Text(2), Evened(rows.Text(3))});
    }
    return objects;
}

/// A name for SQL.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

}  // namespace

DatabaseError DatabaseError::Foreign(const std::string& why) {
    return {SQLITE_CORRUPT, why};
}

DatabaseError DatabaseError::FromNewerVersion(int version) {
    DatabaseError error(SQLITE_CANTOPEN,
                        fmt::format("it was laid out by a newer version of the game (layout {})", version));
    error.isFromNewerVersion_ = true;
    return error;
}

bool DatabaseError::IsReadError() const {
    // A shortage of space, of access or of file handles outlasts a second try.
    return code_ == SQLITE_IOERR && Trouble() == WriteTrouble::Other;
}

bool DatabaseError::ShowsDamage() const {
    // A value too long to read can only be in a file the game did not write.
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_TOOBIG;
}

WriteTrouble DatabaseError::Trouble() const {
    if (code_ == SQLITE_FULL || systemError_ == ENOSPC || systemError_ == EDQUOT || systemError_ == EFBIG) {
        return WriteTrouble::NoSpace;
    }
    if (code_ == SQLITE_READONLY || code_ == SQLITE_PERM || systemError_ == EACCES || systemError_ == EPERM ||
        systemError_ == EROFS) {
        return WriteTrouble::NoAccess;
    }
    if (systemError_ == EMFILE || systemError_ == ENFILE) return WriteTrouble::TooManyFiles;
    return WriteTrouble::Other;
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

// A file may keep its texts in UTF-16; asked for text, SQLite gives UTF-8 whatever the file holds.
std::string Rows::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_.get(), column);
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column));
    return text ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

std::span<const std::byte> Rows::Blob(int column) const {
    const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(statement_.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    OwnerOnly(file);
    Open(file.c_str(), SQLITE_OPEN_READWRITE);
}

Database::Database(const char* name, int flags) : connection_(nullptr, sqlite3_close) {
    Open(name, flags);
}

void Database::Open(const char* name, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name, &connection, flags, nullptr);
    connection_.reset(connection);
    Check(connection, result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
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

void Database::Verify(const StoreLayout& layout) {
    CheckSound();
    if (!Query("SELECT 1 FROM sqlite_master").Next()) return;
    const int version = UserVersion();
    if (version > layout.Version()) {
        // Unless it is no store of the game's at all, it is sound, and only that version knows its shape.
        CheckShape(layout, false);
        throw DatabaseError::FromNewerVersion(version);
    }
    if (std::max(version, 1) == layout.Version()) return CheckShape(layout);
    // Under the write lock, as another copy of the game may be taking the same steps; a store that fails on the way
    // is left as it was.
    Transact([&] {
        for (int from = std::max(UserVersion(), 1); from < layout.Version(); ++from) {
            try {
                Execute(layout.steps[from - 1]);
            } catch (const DatabaseError& error) {
                if (error.Code() != SQLITE_ERROR && error.Code() != SQLITE_CONSTRAINT) throw;
                throw DatabaseError::Foreign(fmt::format("it cannot be brought up to date: {}", error.what()));
            }
        }
        Execute(fmt::format("PRAGMA user_version = {}", layout.Version()).c_str());
        CheckShape(layout);
    });
}

void Database::Complete(const StoreLayout& layout) {
    Transact([&] {
        Execute(layout.schema);
        if (UserVersion() < layout.Version()) {
            Execute(fmt::format("PRAGMA user_version = {}", layout.Version()).c_str());
        }
    });
}

int Database::UserVersion() {
    auto version = Query("PRAGMA user_version");
    return version.Next() ? static_cast<int>(version.Integer(0)) : 0;
}

int Database::LastFileError() {
    int latest = 0;
    for (const int which : {SQLITE_FCNTL_FILE_POINTER, SQLITE_FCNTL_JOURNAL_POINTER}) {
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(connection_.get(), "main", which, &file) != SQLITE_OK || !file || !file->pMethods) {
            continue;
        }
        int error = 0;
        if (file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0) {
            latest = error;
        }
    }
    return latest;
}

void Database::CheckSound() {
    // The check reports a page it could not read as it reports a damaged one, so only a verdict reached without a
    // failed read shows damage.
    auto verdict = Query("PRAGMA quick_check(1)");
    const bool isSound = verdict.Next() && verdict.Text(0) == "ok";
    if (isSound) return;
    if (const int error = LastFileError(); error != 0) {
        throw DatabaseError(SQLITE_IOERR, fmt::format("the disk failed to read it: {}", std::strerror(error)), error);
    }
    throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");
}

void Database::CheckShape(const StoreLayout& layout, bool isOfTheLayout) {
    const auto found = ObjectsOf(*this);
    Database model(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
    model.Execute(layout.schema);
    const auto wanted = ObjectsOf(model);

    // What it lacks of the game's is made afterwards, but a store with none of the game's tables is another program's.
    const auto isAGameTable = [&](const auto& entry) {
        return entry.second.type == "table" && found.contains(entry.first);
    };
    if (std::ranges::none_of(wanted, isAGameTable)) throw DatabaseError::Foreign("it holds none of the game's tables");
    if (!isOfTheLayout) return;
    for (const auto& [name, object] : wanted) {
        if (const auto match = found.find(name); match != found.end() && match->second != object) {
            throw DatabaseError::Foreign(fmt::format("its {} {} is not the game's", object.type, name));
        }
    }
    for (const auto& [name, object] : found) {
        if (object.type == "trigger") throw DatabaseError::Foreign(fmt::format("it holds the trigger {}", name));
        if (!wanted.contains(name) && wanted.contains(object.table)) {
            throw DatabaseError::Foreign(fmt::format("{} on {} is not the game's", name, object.table));
        }
    }

    // The reads that follow are bounded as every read is, and would fail at each use on a value past the bound.
    for (const auto& [name, object] : wanted) {
        if (object.type != "table" || !found.contains(name)) continue;
        std::string longer;
        for (auto columns = Query("SELECT name FROM pragma_table_info(?)", name); columns.Next();) {
            longer +=
                fmt::format("{}length(CAST({} AS BLOB)) > ?1", longer.empty() ? "" : " OR ", Quoted(columns.Text(0)));
        }
        bool isTooLong = false;
        try {
            isTooLong =
                Query(fmt::format("SELECT 1 FROM {} WHERE {} LIMIT 1", Quoted(name), longer), kMaxValueBytes).Next();
        } catch (const DatabaseError& error) {
            if (error.Code() != SQLITE_TOOBIG) throw;
            isTooLong = true;
        }
        if (isTooLong) {
            throw DatabaseError::Foreign(
                fmt::format("its {} holds a value far longer than the game ever writes", name));
        }
    }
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
    fs::rename(file, target);
    for (const char* suffix : kJournalSuffixes) {
        if (const auto part = file.string() + suffix; fs::exists(part)) fs::rename(part, target + suffix);
    }
    Log::Warn("{} could not be read ({}); it is kept as {}", file.string(), error.what(), target);
    return target;
}

}  // namespace dunkora
