#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "driver/TemporaryFolder.h"

namespace dunkora {

/// A store as another program may have left it, without the game's bounds: the statements that made it, and whether
/// they lay it out as the game does.
struct StoreShape {
    const char* name;
    std::string sql;
    bool isOwn;
};

/// Runs `sql` on `file` as another program would, without the game's bounds or checks.
inline void RunOutsideTheGame(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

/// The number a store's layout has.
inline int UserVersion(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_stmt* version = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
    const int number = sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int(version, 0) : -1;
    sqlite3_finalize(version);
    sqlite3_close(connection);
    return number;
}

/// Calls `check` with a store of each shape, made anew as `fileName` in a folder of its own.
inline void ForEachShape(std::span<const StoreShape> shapes, const char* fileName,
                         const std::function<void(const std::filesystem::path& folder,
                                                  const std::filesystem::path& file, bool isOwn)>& check) {
    for (const StoreShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / fileName;
        RunOutsideTheGame(file, shape.sql);
        check(folder.Path(), file, shape.isOwn);
    }
}

}  // namespace dunkora
