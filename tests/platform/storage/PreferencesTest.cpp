/*
 * Drives Preferences, a key-value save kept in an SQLite file, through whole launches in a
 * temporary folder. The usual path is to open it on a profile folder, set values, let Flush or the
 * destructor write them, then open the folder again and check what comes back. A temporary such as
 * Preferences(folder).SetInt(...) is a launch of its own, since it is destroyed at the end of its
 * statement. The file carries the state between launches, so one opening must end before the next
 * on that folder, or the second is refused. Failure tests hold a guard object that causes trouble
 * for the length of a scope.
 */
#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "platform/storage/Assets.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"
#include "platform/storage/Preferences.h"
#include "support/FlakyReads.h"
#include "support/Shortages.h"
#include "support/StoreShapes.h"

namespace dunkora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder temp;
    fs::path folder = temp.Path() / "profile";
    fs::path save = folder / "save.db";
};

TEST_F(PreferencesTest, EveryKindOfValueReachesTheNextLaunch) {
    // The length is given so that the string does not end at its null byte: 4 letters and marks, a
    // space, 2 quotes, 2 bytes of é, the null and the newline make 11.
    const std::string awkward("it's \"é\"\0\n", 11);
    {
        Preferences prefs(folder);
        prefs.SetInt("LOW", std::numeric_limits<int>::min());
        prefs.SetString("AWKWARD", awkward);
        prefs.SetString("DIGITS", "12");
        prefs.SetString("EMPTY", "");
        prefs.SetIntArray("LIST", {3, -1, 0});
        prefs.SetIntArray("NO_ITEMS", {});
        prefs.SetInt("GONE", 1);
        prefs.Flush();
        prefs.DeleteKey("GONE");
    }
    const Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("LOW"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetString("AWKWARD"), awkward);
    // The fallback differs from the stored value, so an empty string that got lost would show as
    // "absent".
    EXPECT_EQ(prefs.GetString("EMPTY", "absent"), "");
    EXPECT_THAT(prefs.GetIntArray("LIST"), ElementsAre(3, -1, 0));
    EXPECT_TRUE(prefs.HasKey("NO_ITEMS"));
    EXPECT_FALSE(prefs.HasKey("GONE"));
    // The value column has no declared type, so SQLite keeps "12" as text and does not turn it
    // into a number.
    EXPECT_EQ(prefs.GetInt("DIGITS"), 0) << "a value of another kind reads as absent";
    EXPECT_EQ(prefs.GetString("LOW"), "");
    EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// STORED is already on disk when DeleteAll runs, BEFORE is set but not flushed, and AFTER comes
// later. The changes must take effect in the order they were made, or AFTER would be lost with the
// rest.
TEST_F(PreferencesTest, DeleteAllSparesOnlyWhatIsWrittenAfterIt) {
    {
        Preferences prefs(folder);
        prefs.SetInt("STORED", 1);
        prefs.Flush();
        prefs.SetInt("BEFORE", 2);
        prefs.DeleteAll();
        prefs.SetInt("AFTER", 3);
    }
    const Preferences prefs(folder);
    EXPECT_FALSE(prefs.HasKey("STORED"));
    EXPECT_FALSE(prefs.HasKey("BEFORE"));
    EXPECT_EQ(prefs.GetInt("AFTER"), 3);
}

TEST_F(PreferencesTest, ACrashKeepsWholeFramesOnly) {
    const auto crashMidFrame = [&] {
        Preferences prefs(folder);
        prefs.SetInt("CASH", 100);
        prefs.Flush();
        prefs.SetInt("CASH", 40);
        // Ends the child process that EXPECT_EXIT runs this in, without destructors, so the 40 is
        // never flushed and the last complete write, 100, has to remain.
        std::_Exit(0);
    };
    EXPECT_EXIT(crashMidFrame(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Preferences(folder).GetInt("CASH"), 100);
}

TEST_F(PreferencesTest, UnreadableSavesAreMovedAsideAndNeverOverwritten) {
    // The long value makes the file large enough that its first half still has SQLite's 100-byte
    // header, so the second round meets a file that begins like a database but is cut short.
    Preferences(folder).SetString("FILLER", std::string(20'000, 'x'));
    const std::string whole = *ReadFile(save);
    std::map<fs::path, std::string> kept;
    for (const std::string& damaged : {std::string("not a database at all"), whole.substr(0, whole.size() / 2)}) {
        std::ofstream(save, std::ios::binary) << damaged;
        Preferences prefs(folder);
        ASSERT_TRUE(prefs.UnreadableSave());
        EXPECT_FALSE(prefs.HasKey("FILLER"));
        // Keyed by the path it was moved to: if the second file took the name of the first, the
        // map would end with one entry and not two.
        kept[*prefs.UnreadableSave()] = damaged;
        prefs.SetInt("CASH", 5);
    }
    EXPECT_EQ(kept.size(), 2u);
    for (const auto& [file, content] : kept) EXPECT_EQ(ReadFile(file), content);

    const Preferences prefs(folder);
    EXPECT_FALSE(prefs.UnreadableSave());
    EXPECT_EQ(prefs.GetInt("CASH"), 5);
}

/// How the game has always made its save.
const std::string kOwnTable = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;";

TEST_F(PreferencesTest, ASaveNotOfTheGamesShapeIsSetAsideAndAFreshOneKept) {
    // The blob is the stored form of a list, 4 bytes for an int with the lowest first, so
    // x'01000000' reads back as {1}.
    const std::string ownRows = "INSERT INTO preferences VALUES ('CASH', 100), ('NAME', 'Old'), ('LIST', x'01000000');";
    // The last value of a row says whether the save is kept. Spacing, the case of keywords and the
    // text encoding may differ, and a foreign table may stand beside preferences, but a changed
    // key, column, check, trigger or index may not. The endless view has the right column names
    // but no last row, so a reader that went on until the rows ended would never return.
    const StoreShape shapes[] = {
        {"the game's own", kOwnTable + ownRows, true},
        {"laid out otherwise",
         "create table preferences(key text primary key,\n value not null) without rowid;" + ownRows, true},
        {"with a table of someone else's beside it", kOwnTable + ownRows + "CREATE TABLE notes (text);", true},
        {"with its texts in UTF-16", "PRAGMA encoding = 'UTF-16le';" + kOwnTable + ownRows, true},
        {"numbered as today's layout", "PRAGMA user_version = 1;" + kOwnTable + ownRows, true},
        {"a view", "CREATE VIEW preferences AS SELECT 'CASH' AS key, 100 AS value;", false},
        {"without its primary key", "CREATE TABLE preferences (key TEXT, value NOT NULL);" + ownRows, false},
        {"with a key that ignores case",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY COLLATE NOCASE, value NOT NULL) WITHOUT ROWID;" + ownRows,
         false},
        {"with an extra required column",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL, owner NOT NULL) WITHOUT ROWID;", false},
        {"with a check on the values",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL CHECK (value < 50)) WITHOUT ROWID;", false},
        {"with a trigger that aborts writes",
         kOwnTable + ownRows +
             "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END;",
         false},
        {"with a unique index on the values", kOwnTable + ownRows + "CREATE UNIQUE INDEX once ON preferences (value);",
         false},
        {"with other tables only", "CREATE TABLE notes (text); INSERT INTO notes VALUES ('hello');", false},
        {"with other tables only, numbered as a newer layout", "PRAGMA user_version = 9; CREATE TABLE notes (text);",
         false},
        {"with more keys than a save ever holds",
         kOwnTable + "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 300000) "
                     "INSERT INTO preferences SELECT 'KEY' || i, i FROM n;",
         false},
        {"with values far larger than the game ever writes",
         kOwnTable + "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 6) "
                     "INSERT INTO preferences SELECT 'HUGE' || i, zeroblob(15000000) FROM n;",
         false},
        {"an endless view",
         "CREATE VIEW preferences AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
         "SELECT 'KEY' || i AS key, zeroblob(1000) AS value FROM n;",
         false},
    };
    ForEachShape(shapes, "save.db", [](const fs::path& profile, const fs::path&, bool isOwn) {
        {
            Preferences prefs(profile);
            EXPECT_EQ(prefs.UnreadableSave().has_value(), !isOwn);
            // Nothing is salvaged from a save that is set aside: the table without a primary key
            // does hold CASH as 100, yet 0 is read.
            EXPECT_EQ(prefs.GetInt("CASH"), isOwn ? 100 : 0);
            if (isOwn) {
                EXPECT_EQ(prefs.GetString("NAME"), "Old");
                EXPECT_THAT(prefs.GetIntArray("LIST"), ElementsAre(1));
            } else if (prefs.UnreadableSave()) {
                EXPECT_TRUE(fs::exists(*prefs.UnreadableSave()));
            }
            prefs.SetInt("CASH", 7);
            // Some shapes, such as the trigger that aborts, can be read and fail only on a write,
            // so the test flushes one before it asks about trouble.
            prefs.Flush();
            EXPECT_FALSE(prefs.IsSavingFailing());
        }
        // A save set aside is reported by the launch that moved it, not by the next one.
        const Preferences again(profile);
        EXPECT_FALSE(again.UnreadableSave());
        EXPECT_EQ(again.GetInt("CASH"), 7);
    });
}

TEST_F(PreferencesTest, ASaveThatCannotBeOpenedJustNowIsLeftAsItIs) {
    Preferences(folder).SetInt("CASH", 100);
    const std::string before = *ReadFile(save);
    {
        const BlockedJournal blocked(save);
        EXPECT_THAT([&] { Preferences prefs(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot read the save")));
    }
    EXPECT_TRUE(ReadFile(save) == before);
    const Preferences prefs(folder);
    EXPECT_FALSE(prefs.UnreadableSave());
    EXPECT_EQ(prefs.GetInt("CASH"), 100);
}

TEST_F(PreferencesTest, AFailedReadIsTriedAgainAndNeverTakenForDamage) {
    {
        Preferences prefs(folder);
        prefs.SetString("FILLER", std::string(20'000, 'x'));
        prefs.SetInt("CASH", 100);
    }
    const std::string before = *ReadFile(save);
    {
        const FlakyReads once(save, 1);
        const Preferences prefs(folder);
        // Shows that a read did fail; otherwise the checks below would pass without any retry
        // having been tested.
        EXPECT_EQ(FlakyReads::Failed(), 1);
        EXPECT_FALSE(prefs.UnreadableSave());
        EXPECT_EQ(prefs.GetInt("CASH"), 100);
    }
    {
        const FlakyReads always(save, std::numeric_limits<int>::max());
        EXPECT_THAT([&] { Preferences prefs(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot read the save")));
    }
    EXPECT_TRUE(ReadFile(save) == before);
    // This is the first name a save is moved to, so its absence means that nothing was set aside.
    EXPECT_FALSE(fs::exists(folder / "save.db.unreadable-1"));
    const Preferences prefs(folder);
    EXPECT_EQ(prefs.GetString("FILLER").size(), 20'000u);
}

TEST_F(PreferencesTest, ASaveOfANewerLayoutIsLeftForTheVersionThatMadeIt) {
    Preferences(folder).SetInt("CASH", 100);
    EXPECT_EQ(UserVersion(save), 1) << "a later version counts on the number";
    // Only the number changes, from 1 to 2, so it alone causes the refusal. Without the
    // preferences table a high number is not enough: the shape numbered 9 above is set aside.
    RunOutsideTheGame(save, "PRAGMA user_version = 2");
    const std::string before = *ReadFile(save);
    EXPECT_THAT([&] { Preferences prefs(folder); },
                ThrowsMessage<std::runtime_error>(HasSubstr("made by a newer version of the game")));
    EXPECT_TRUE(ReadFile(save) == before);
    EXPECT_FALSE(fs::exists(folder / "save.db.unreadable-1"));
}

TEST_F(PreferencesTest, AFailingWriteNamesItsCause) {
    // Takes a function that makes the shortage, not the shortage itself, because BlockedJournal
    // needs the path of a profile that exists only in here.
    const auto troubleWith = [&](auto shortage) {
        const TemporaryFolder profile;
        Preferences prefs(profile.Path());
        WriteTrouble trouble = WriteTrouble::None;
        {
            // The guard is built in place from the returned value, with no copy or move, and only
            // after the save was opened, so that it is the writing that fails.
            const decltype(shortage(profile.Path())) during = shortage(profile.Path());
            prefs.SetInt("CASH", 1);
            prefs.Flush();
            trouble = prefs.SavingTrouble();
        }
        prefs.Flush();
        EXPECT_EQ(prefs.SavingTrouble(), WriteTrouble::None);
        return trouble;
    };
    EXPECT_EQ(troubleWith([](const fs::path&) { return FullDisk(); }), WriteTrouble::NoSpace);
    EXPECT_EQ(troubleWith([](const fs::path& profile) { return BlockedJournal(profile / "save.db"); }),
              WriteTrouble::Other);
}

TEST_F(PreferencesTest, TheProfilesAndTheSaveAreTheOwnersAloneEvenIfTheyWereNot) {
    const OpenUmask open;
    const fs::path profiles = temp.Path() / "data/profiles";
    const fs::path profile = ProfileFolder(temp.Path() / "data", "default");
    const auto modes = [&] {
        return std::vector{fs::status(profiles).permissions(), fs::status(profile).permissions(),
                           fs::status(profile / "save.db").permissions()};
    };
    constexpr auto kFolder = fs::perms::owner_all;
    constexpr auto kFile = fs::perms::owner_read | fs::perms::owner_write;
    {
        Preferences prefs(profile);
        prefs.SetInt("CASH", 1);
        prefs.Flush();
        // Checked while prefs is open, since SQLite normally deletes the write-ahead log when the
        // last connection closes.
        EXPECT_EQ(fs::status(profile / "save.db-wal").permissions(), kFile);
    }
    EXPECT_THAT(modes(), ElementsAre(kFolder, kFolder, kFile));

    for (const auto& folder : {profiles, profile}) fs::permissions(folder, fs::perms::all);
    fs::permissions(profile / "save.db", kFile | fs::perms::group_read | fs::perms::others_read);
    std::ofstream(profile / "save.db-journal") << "";
    fs::permissions(profile / "save.db-journal", fs::perms::all);
    const Preferences prefs(profile);
    // The folder that holds every profile is closed by the launch, which goes through the whole data folder.
    KeepDataFolderPrivate(temp.Path() / "data");
    EXPECT_THAT(modes(), ElementsAre(kFolder, kFolder, kFile));
    // Group and others lose their rights and the owner's stay as they were: the journal goes from
    // 0777 to 0700, not to 0600, while the save goes from 0644 to 0600.
    EXPECT_EQ(fs::status(profile / "save.db-journal").permissions(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, ASaveAndJournalsThatAreLinksAreUsedWhereTheyLeadAndKeepTheirModesThere) {
    const OpenUmask open;
    const fs::path elsewhere = temp.Path() / "elsewhere";
    Preferences(elsewhere).SetInt("CASH", 12);
    constexpr auto kOpenFile = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    const fs::path targets[] = {elsewhere / "save.db", elsewhere / "journal", elsewhere / "log"};
    for (const fs::path& target : targets) {
        std::ofstream(target, std::ios::app).flush();
        fs::permissions(target, kOpenFile);
    }
    fs::create_directories(folder);
    fs::create_symlink(targets[0], save);
    fs::create_symlink(targets[1], folder / "save.db-journal");
    fs::create_symlink(targets[2], folder / "save.db-wal");

    EXPECT_EQ(Preferences(folder).GetInt("CASH"), 12);
    // The targets stay at 0666, so the narrowing of modes does not follow a link to a file outside
    // the profile.
    for (const fs::path& target : targets) EXPECT_EQ(fs::status(target).permissions(), kOpenFile) << target;
    EXPECT_TRUE(fs::is_symlink(save));
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgainBeneathNewerOnes) {
    {
        Preferences prefs(folder);
        {
            const FullDisk full;
            prefs.SetInt("CASH", 40);
            prefs.SetInt("OWNED", 1);
            prefs.Flush();
        }
        EXPECT_TRUE(prefs.IsSavingFailing());
        // CASH 40 and OWNED 1 are still waiting after the failed flush. The retry must let this
        // newer 55 win over the 40 and still bring OWNED, which is not set again.
        prefs.SetInt("CASH", 55);
        prefs.Flush();
        EXPECT_FALSE(prefs.IsSavingFailing());
    }
    const Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("CASH"), 55);
    EXPECT_EQ(prefs.GetInt("OWNED"), 1);
}

TEST_F(PreferencesTest, AWholeLaunchOnAFullDiskKeepsTheLastGoodSave) {
    Preferences(folder).SetInt("CASH", 100);
    int cashOnFullDisk = 0;
    {
        const FullDisk full;
        Preferences prefs(folder);
        cashOnFullDisk = prefs.GetInt("CASH");
        // The destructor has no room to write this 40, and its attempt must leave the stored 100
        // whole.
        prefs.SetInt("CASH", 40);
    }
    EXPECT_EQ(cashOnFullDisk, 100);
    EXPECT_EQ(Preferences(folder).GetInt("CASH"), 100);
}

TEST_F(PreferencesTest, ASecondCopyOnTheSameProfileIsRefused) {
    // Stays open to the end of the test, so the refusal holds even within one process, and it
    // concerns the folder: another one opens at the same time.
    const Preferences first(folder);
    EXPECT_THAT([&] { Preferences second(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("already open")));
    EXPECT_NO_THROW(Preferences(temp.Path() / "another"));
}

}  // namespace
}  // namespace dunkora
