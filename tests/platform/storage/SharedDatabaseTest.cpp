/*
 * Opens SharedDatabase stores on temporary files and checks when an existing file is kept,
 * upgraded, set aside or left alone. Construction raises no error in these tests: trouble with the
 * file comes out of the first use through ->, and the same object works again once the trouble is
 * over. Mark is the common probe, adding a row and returning the sum of all rows, so its total
 * tells kept data from a fresh start. After a 5, adding 2 gives 7 if the store was kept and 2 if
 * it was begun anew.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "platform/storage/Assets.h"
#include "platform/storage/SharedDatabase.h"
#include "support/FlakyReads.h"
#include "support/Shortages.h"
#include "support/StoreShapes.h"

namespace dunkora {
namespace {

namespace fs = std::filesystem;
using testing::Property;
using testing::Throws;

// Each statement says IF NOT EXISTS, so the schema can be run on a store that already has some of
// its parts and adds the rest.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL);
    CREATE VIEW IF NOT EXISTS totals AS SELECT sum(steps) AS total FROM marks;
)";

/// A layout after the one above: a step adds a column, and the schema also makes a table and an index more.
constexpr const char* kLaterSchema = R"(
    CREATE TABLE IF NOT EXISTS marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL, note TEXT NOT NULL DEFAULT '');
    CREATE VIEW IF NOT EXISTS totals AS SELECT sum(steps) AS total FROM marks;
    CREATE INDEX IF NOT EXISTS marks_by_steps ON marks (steps);
    CREATE TABLE IF NOT EXISTS badges (id TEXT PRIMARY KEY);
)";
// One step leads from layout 1 to layout 2, the number the file bears after the upgrade. The
// column is defined as in the schema above, so an upgraded store and a new one end with the same
// columns.
constexpr const char* kLaterSteps[] = {"ALTER TABLE marks ADD COLUMN note TEXT NOT NULL DEFAULT ''"};
constexpr StoreLayout kLaterLayout(kLaterSchema, kLaterSteps);

class SharedDatabaseTest : public testing::Test {
protected:
    TemporaryFolder data;
    fs::path file = data.Path() / "store.db";

    /// The total of the marks, after adding one of `steps`.
    static int Mark(SharedDatabase& store, int steps) {
        // The id is the number as text and also the primary key, so a second mark of equal steps
        // in one store would fail. The tests therefore add different numbers to a store.
        store->Run("INSERT INTO marks (id, steps) VALUES (?, ?)", std::to_string(steps), steps);
        auto total = store->Query("SELECT total FROM totals");
        // An aggregate without GROUP BY yields one row even for an empty table, so there is a row
        // to read.
        total.Next();
        return static_cast<int>(total.Integer(0));
    }
};

TEST_F(SharedDatabaseTest, AStoreNotOfItsOwnShapeIsSetAsideAndBegunAfresh) {
    const std::string own =
        "CREATE TABLE marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL);"
        "CREATE VIEW totals AS SELECT sum(steps) AS total FROM marks;";
    // The last value of a row says whether the file is kept. Spacing and text encoding may differ,
    // but an extra index on the store's own table, or a view of the right name with another query,
    // makes the file foreign.
    const StoreShape shapes[] = {
        {"its own, laid out otherwise",
         "CREATE TABLE marks (id TEXT PRIMARY KEY,  steps INTEGER NOT NULL);\n"
         "CREATE VIEW totals AS SELECT sum(steps) AS total\n  FROM marks;",
         true},
        {"its own with its texts in UTF-16", "PRAGMA encoding = 'UTF-16le';" + own, true},
        {"a value longer than the game ever writes", own + "INSERT INTO marks VALUES ('big', zeroblob(20000000));",
         false},
        {"a table of its own and an index on it of someone else's", own + "CREATE INDEX mine ON marks (steps);", false},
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
            // The total is 5 for every shape, because the kept files hold no marks yet and the
            // others are replaced by an empty store.
            EXPECT_EQ(Mark(shared, 5), 5);
        }
        EXPECT_EQ(fs::exists(folder / "store.db.unreadable-1"), !isOwn);
        SharedDatabase again(store, kSchema);
        EXPECT_EQ(Mark(again, 2), 7);
    });
}

TEST_F(SharedDatabaseTest, AStoreOfAnEarlierLayoutIsBroughtUpToDateInPlaceWithItsData) {
    const StoreShape earlier[] = {
        {"made before layouts were numbered",
         "CREATE TABLE marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL); INSERT INTO marks VALUES ('5', 5);"
         "CREATE VIEW totals AS SELECT sum(steps) AS total FROM marks;",
         true},
        {"lacking the view that its layout makes, numbered",
         "PRAGMA user_version = 1; CREATE TABLE marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL);"
         "INSERT INTO marks VALUES ('5', 5);",
         true},
    };
    ForEachShape(earlier, "store.db", [](const fs::path& folder, const fs::path& store, bool) {
        // The first round upgrades the file and the second opens it already upgraded. With the 5
        // from before, the totals are 5 + 2 = 7 and 7 + 3 = 10.
        for (const int steps : {2, 3}) {
            SharedDatabase later(store, kLaterLayout);
            EXPECT_EQ(Mark(later, steps), steps == 2 ? 7 : 10);
            later->Run("INSERT INTO badges VALUES (?)", std::to_string(steps));
            // The old row was made without the column and must have gained its default, so 2 rows
            // match in the first round and 3 in the second.
            auto notes = later->Query("SELECT count(*) FROM marks WHERE note = ''");
            ASSERT_TRUE(notes.Next());
            EXPECT_EQ(notes.Integer(0), steps == 2 ? 2 : 3);
            auto index = later->Query("SELECT 1 FROM sqlite_master WHERE name = 'marks_by_steps'");
            EXPECT_TRUE(index.Next());
        }
        EXPECT_EQ(UserVersion(store), 2);
        EXPECT_FALSE(fs::exists(folder / "store.db.unreadable-1"));

        // The earlier version leaves the later layout alone.
        const std::string before = *ReadFile(store);
        SharedDatabase older(store, kSchema);
        EXPECT_THAT([&] { older->Execute("SELECT 1"); },
                    Throws<DatabaseError>(Property(&DatabaseError::IsFromNewerVersion, true)));
        EXPECT_FALSE(fs::exists(folder / "store.db.unreadable-1"));
        EXPECT_TRUE(ReadFile(store) == before);
    });
}

TEST_F(SharedDatabaseTest, AStoreThatFailsOnTheWayUpIsLeftAsItWasAndSetAside) {
    // By its number it is of layout 1, but it already has the column that the step adds.
    const std::string made =
        "CREATE TABLE marks (id TEXT PRIMARY KEY, steps INTEGER NOT NULL, note TEXT NOT NULL DEFAULT '');"
        "INSERT INTO marks VALUES ('5', 5, '');";
    // SQLite refuses to add a column whose name is taken, so the step fails after the upgrade has
    // begun.
    RunOutsideTheGame(file, made);
    const std::string before = *ReadFile(file);
    SharedDatabase later(file, kLaterLayout);
    EXPECT_EQ(Mark(later, 2), 2);
    // The bytes are equal, so nothing of the failed upgrade was left in the file when it was
    // moved.
    EXPECT_TRUE(ReadFile(data.Path() / "store.db.unreadable-1") == before);
}

TEST_F(SharedDatabaseTest, AFailedReadIsTriedAgainAndNeverTakenForDamage) {
    {
        SharedDatabase first(file, kSchema);
        Mark(first, 5);
    }
    {
        const FlakyReads once(file, 1);
        SharedDatabase store(file, kSchema);
        EXPECT_EQ(Mark(store, 2), 7);
        // Asked after Mark, whose use of the store is what reads the file, and proves that a retry
        // was needed.
        EXPECT_EQ(FlakyReads::Failed(), 1);
    }
    // Made before the reads fail and used again afterwards, so one object must get over the error:
    // 7 + 3 = 10.
    SharedDatabase store(file, kSchema);
    {
        const FlakyReads always(file, std::numeric_limits<int>::max());
        EXPECT_THAT([&] { store->Execute("SELECT 1"); },
                    Throws<DatabaseError>(Property(&DatabaseError::IsReadError, true)));
    }
    EXPECT_EQ(Mark(store, 3), 10);
    EXPECT_FALSE(fs::exists(data.Path() / "store.db.unreadable-1"));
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
    // The file can be opened again, and 5 + 2 = 7 shows that the earlier mark was not lost.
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
    // The store must be in use before the modes are read, since opening it is what narrows them.
    EXPECT_EQ(Mark(again, 2), 7);
    EXPECT_EQ(fs::status(folder).permissions(), kFolder);
    EXPECT_EQ(fs::status(store).permissions(), kFile);
    EXPECT_EQ(fs::status(folder / "store.db-wal").permissions(), kFile);
}

}  // namespace
}  // namespace dunkora
