/*
 * Answers back-end calls from a local database instead of a server. `Login` turns a device id into
 * an account and hands out a ticket, which the other operations pass through `Authorize` before
 * they touch any data. Scores are stored per statistic and version, where the version is the
 * season worked out by `CurrentSeason` from the time noted in the call. Leaderboards are read from
 * a view that ranks those rows.
 */
#include "platform/services/backend/EmbeddedTransport.h"

#include <algorithm>

#include "platform/services/Identity.h"

namespace dunkora {
namespace {

// `posted` grows with each row written and breaks ties in `standings`, so of two equal values the
// one with the lower number ranks first. Positions are computed on reading and start at 0. The
// `UNIQUE` constraint is what lets `REPLACE` swap an account's earlier row for a better one.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS user_data (
        account TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (account, key));
    CREATE TABLE IF NOT EXISTS statistics (
        posted INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, version INTEGER, account TEXT, value INTEGER NOT NULL,
        UNIQUE (name, version, account));
    CREATE VIEW IF NOT EXISTS standings AS
        SELECT name, version, account, display_name, value,
               row_number() OVER (PARTITION BY name, version ORDER BY value DESC, posted) - 1 AS position
        FROM statistics JOIN accounts ON accounts.id = account;
)";
/// Without steps so far: the store is laid out as the first version laid it out.
constexpr StoreLayout kLayout(kSchema);

constexpr std::size_t kAccountIdDigits = 16;
// The most rows one leaderboard call returns, whatever the query asks for.
constexpr int kMaxRows = 100;

constexpr std::string_view kSeasonalPrefix = "EVENT_SCORE_";
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr std::int64_t kSeasonSeconds = 7 * kDaySeconds;
/// UTC seconds count from a Thursday; the first season began on the Monday before.
constexpr std::int64_t kFirstSeasonStart = -3 * kDaySeconds;

/// A board without rows, dated for the statistic's current season.
Leaderboard CurrentSeason(std::string_view statistic, std::int64_t utcSeconds) {
    // Versions start at 1, and a statistic without the prefix stays there with no reset. For a
    // seasonal one at second 0, (0 + 259200) / 604800 is 0, so the version is 1 and the reset
    // falls at -259200 + 604800 = 345600, a Monday. At that very second the division gives 1 and
    // version 2 begins. A clock before 0 counts as 0.
    Leaderboard board;
    board.version = 1;
    if (statistic.starts_with(kSeasonalPrefix)) {
        board.version += static_cast<int>((std::max<std::int64_t>(utcSeconds, 0) - kFirstSeasonStart) / kSeasonSeconds);
        board.nextReset = kFirstSeasonStart + board.version * kSeasonSeconds;
    }
    return board;
}

// Earlier seasons can be asked for, later ones cannot. Version 0 is let through but matches no
// rows, as posting starts at 1.
int VersionAskedFor(const LeaderboardQuery& query, int currentVersion) {
    const int version = query.version.value_or(currentVersion);
    if (version < 0 || version > currentVersion) {
        throw BackendError(BackendError::kInvalidRequest, "The statistic has no such version");
    }
    return version;
}

}  // namespace

EmbeddedTransport::EmbeddedTransport(const std::filesystem::path& dataFolder)
    : titleDataFile_(dataFolder / "title-data.json"), database_(dataFolder / "backend.db", kLayout) {}

LoginResult EmbeddedTransport::Login(const CallContext& call, const LoginRequest& request) {
    if (request.deviceId.empty()) throw BackendError(BackendError::kInvalidRequest, "The device id is empty");

    // The device id opens the account, so only a hash of it is kept.
    LoginResult result;
    result.accountId = SaltedHash("dunkora/account", request.deviceId).substr(0, kAccountIdDigits);
    // `Authorize` looks the ticket up as an account id, so the two must stay equal.
    result.sessionTicket = result.accountId;
    // A new account has an empty name but does have a row, so it is the missing row, not an empty
    // name, that marks a device as new.
    result.newlyCreated = !DisplayNameOf(result.accountId);
    if (result.newlyCreated) {
        if (!request.createAccount) throw BackendError(BackendError::kAccountNotFound, "The device has no account");
        // `OR IGNORE` covers an account that another user of the shared file adds between the
        // check and this insert.
        database_->Run("INSERT OR IGNORE INTO accounts (id) VALUES (?)", result.accountId);
    }
    result.payload = Snapshot(result.accountId, call.utcSeconds);
    return result;
}

AccountSnapshot EmbeddedTransport::Snapshot(const std::string& accountId, std::int64_t utcSeconds) {
    AccountSnapshot snapshot;
    snapshot.displayName = DisplayNameOf(accountId).value_or("");
    snapshot.titleData = ReadTextTable(titleDataFile_);
    for (auto rows = database_->Query("SELECT key, value FROM user_data WHERE account = ?", accountId); rows.Next();) {
        snapshot.userData[rows.Text(0)] = rows.Text(1);
    }
    for (auto rows = database_->Query("SELECT name, version, value FROM statistics WHERE account = ?", accountId);
         rows.Next();) {
        const auto name = rows.Text(0);
        // Rows of past seasons stay in the table but are left out here: with version 6 current, a
        // score from version 5 is not reported.
        if (rows.Integer(1) == CurrentSeason(name, utcSeconds).version) {
            snapshot.statistics[name] = static_cast<int>(rows.Integer(2));
        }
    }
    return snapshot;
}

void EmbeddedTransport::UpdateUserData(const CallContext& call, const TextTable& entries) {
    const auto& account = Authorize(call);
    // One transaction for the whole table of entries, so that a failure part-way does not leave
    // half of them stored. Keys that are not among the entries keep their values.
    database_->Transact([&] {
        for (const auto& [key, value] : entries) {
            database_->Run("REPLACE INTO user_data VALUES (?, ?, ?)", account, key, value);
        }
    });
}

void EmbeddedTransport::UpdateStatistic(const CallContext& call, const std::string& name, int value) {
    // Writes only if no equal or better value is stored. With 50 stored, posting 50 changes
    // nothing and the row keeps its place among equals; posting 60 replaces it under a new
    // `posted` number. The season comes from the time the call was made, so a score sent just
    // before the reset counts for the old week even if it is written after it.
    database_->Run(R"(
        REPLACE INTO statistics (name, version, account, value) SELECT ?1, ?2, ?3, ?4
        WHERE NOT EXISTS (SELECT 1 FROM statistics WHERE name = ?1 AND version = ?2 AND account = ?3 AND value >= ?4))",
                   name, CurrentSeason(name, call.utcSeconds).version, Authorize(call), value);
}

void EmbeddedTransport::UpdateDisplayName(const CallContext& call, const std::string& name) {
    database_->Run("UPDATE accounts SET display_name = ? WHERE id = ?", name, Authorize(call));
}

std::int64_t EmbeddedTransport::GetTime(const CallContext& call) {
    // Called only for its exception: a caller without an account gets no time.
    Authorize(call);
    return call.utcSeconds;
}

Leaderboard EmbeddedTransport::GetLeaderboard(const CallContext& call, const LeaderboardQuery& query,
                                              int startPosition) {
    Authorize(call);
    auto board = CurrentSeason(query.statistic, call.utcSeconds);
    // A start below 0 simply begins at first place. The count is clamped from below as well
    // because SQLite takes a negative `LIMIT` as no limit.
    auto rows = database_->Query(R"(
        SELECT position, display_name, value, account FROM standings
        WHERE name = ? AND version = ? AND position >= ? ORDER BY position LIMIT ?)",
                                 query.statistic, VersionAskedFor(query, board.version), startPosition,
                                 std::clamp(query.maxCount, 0, kMaxRows));
    while (rows.Next()) {
        board.rows.push_back(
            {static_cast<int>(rows.Integer(0)), rows.Text(1), static_cast<int>(rows.Integer(2)), rows.Text(3)});
    }
    return board;
}

Leaderboard EmbeddedTransport::GetLeaderboardAroundPlayer(const CallContext& call, const LeaderboardQuery& query,
                                                          const std::string& accountId) {
    Authorize(call);
    auto board = CurrentSeason(query.statistic, call.utcSeconds);
    if (auto standing =
            database_->Query("SELECT position FROM standings WHERE name = ? AND version = ? AND account = ?",
                             query.statistic, VersionAskedFor(query, board.version), accountId);
        standing.Next()) {
        // Puts the account in the middle: at position 10 with 5 rows asked for, the board starts
        // at 8 and ends at 12. At position 1 the start is -1, which gives places 0 to 4.
        return GetLeaderboard(call, query, static_cast<int>(standing.Integer(0)) - query.maxCount / 2);
    }
    // No standing means either an account without a score in that version or an unknown id; the
    // name lookup tells them apart.
    const auto displayName = DisplayNameOf(accountId);
    if (!displayName) throw BackendError(BackendError::kAccountNotFound, "There is no such account");
    board.rows.push_back({0, *displayName, 0, accountId});
    return board;
}

const std::string& EmbeddedTransport::Authorize(const CallContext& call) {
    // The reference returned points into `call`, so it must not be kept beyond it.
    if (!DisplayNameOf(call.sessionTicket)) throw BackendError(BackendError::kNotLoggedIn, "Not logged in");
    return call.sessionTicket;
}

std::optional<std::string> EmbeddedTransport::DisplayNameOf(const std::string& accountId) {
    auto account = database_->Query("SELECT display_name FROM accounts WHERE id = ?", accountId);
    // Nothing means there is no such account; an empty string means an account that has not set a
    // name.
    return account.Next() ? std::optional(account.Text(0)) : std::nullopt;
}

}  // namespace dunkora
