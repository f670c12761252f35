#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "platform/storage/SharedDatabase.h"
#include "support/Shortages.h"
#include "support/StoreShapes.h"

namespace dunkora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL);
    CREATE VIEW IF NOT EXISTS totals AS SELECT sum(steps) AS total FROM marks;
)";

class SharedDatabaseTest : public testing::Test {
protected:
    TemporaryFolder data;
    fs::path file = data.Path() / "store.db";

    /// The total of the marks, after adding one of `steps`.
    static int Mark(SharedDatabase& store, int steps) {
        store->Run("INSERT INTO marks VALUES (?, ?)", std::to_string(steps), steps);
        auto total = store->Query("SELECT total FROM totals");
        total.Next();
        return static_cast<int>(total.Integer(0));
    }
};

TEST_F(SharedDatabaseTest, AStoreNotOfItsOwnShapeIsSetAsideAndBegunAfresh) {
    const StoreShape shapes[] = {
        {"its own, laid out otherwise",
         "CREATE TABLE marks (id TEXT PRIMARY KEY,  steps INTEGER NOT NULL);\n"
         "CREATE VIEW totals AS SELECT sum(steps) AS total\n  FROM marks;",
         true},
        {"a view in place of a table", "CREATE VIEW marks AS SELECT 'a' AS id, 1 AS steps;", false},
        {"a table without its key", "CREATE TABLE marks (id TEXT, steps INTEGER NOT NULL);", false},
        {"a table in place of a view",
         "CREATE TABLE marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL); CREATE TABLE totals (total);", false},
        {"a view of its own name that reads otherwise",
         "CREATE TABLE marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL);"
         "CREATE VIEW totals AS SELECT 99 AS total;",
         false},
        {"a trigger that aborts writes",
         "CREATE TABLE marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL);"
         "CREATE TRIGGER refuse BEFORE INSERT ON marks BEGIN SELECT RAISE(ABORT, 'no'); END;",
         false},
    };
    ForEachShape(shapes, "store.db", [](const fs::path& folder, const fs::path& store, bool isOwn) {
        {
            SharedDatabase shared(store, kSchema);
            EXPECT_EQ(Mark(shared, 5), 5);
        }
        EXPECT_EQ(fs::exists(folder / "store.db.unreadable-1"), !isOwn);
        SharedDatabase again(store, kSchema);
        EXPECT_EQ(Mark(again, 2), 7);
    });
}

TEST_F(SharedDatabaseTest, AStoreThatCannotBeOpenedJustNowIsLeftAsItIsAndTriedAgain) {
    {
        SharedDatabase first(file, kSchema);
        Mark(first, 5);
    }
    SharedDatabase store(file, kSchema);
    {
        const BlockedJournal blocked(file);
        EXPECT_THROW(store->Execute("SELECT 1"), DatabaseError);
    }
    EXPECT_FALSE(fs::exists(data.Path() / "store.db.unreadable-1"));
    EXPECT_EQ(Mark(store, 2), 7);
}

TEST_F(SharedDatabaseTest, TheFolderAndTheStoreAreTheOwnersAloneEvenIfTheyWereNot) {
    const OpenUmask open;
    const fs::path folder = data.Path() / "data";
    const fs::path store = folder / "store.db";
    constexpr auto kFolder = fs::perms::owner_all;
    constexpr auto kFile = fs::perms::owner_read | fs::perms::owner_write;
    {
        SharedDatabase first(store, kSchema);
        Mark(first, 5);
    }
    EXPECT_EQ(fs::status(folder).permissions(), kFolder);
    EXPECT_EQ(fs::status(store).permissions(), kFile);

    fs::permissions(folder, fs::perms::all);
    fs::permissions(store, kFile | fs::perms::group_read | fs::perms::others_read);
    SharedDatabase again(store, kSchema);
    EXPECT_EQ(Mark(again, 2), 7);
    EXPECT_EQ(fs::status(folder).permissions(), kFolder);
    EXPECT_EQ(fs::status(store).permissions(), kFile);
    EXPECT_EQ(fs::status(folder / "store.db-wal").permissions(), kFile);
}

}  // namespace
}  // namespace dunkora
