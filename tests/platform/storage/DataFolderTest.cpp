/*
 * Checks how the game's files are kept to their owner and how its settings are read. The folder
 * tests build trees with wide-open modes and symbolic links, run the tightening or writing
 * functions, and compare modes and contents both inside the data folder and where the links lead.
 * Private files are written beside their final name and then put in place, so the tests also look
 * for part files and for old contents after a failure. The settings test feeds in one file after
 * another, good and broken.
 */
#include <cerrno>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "driver/TemporaryFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "support/Shortages.h"

namespace dunkora {
namespace {

namespace fs = std::filesystem;

// Read and write for everybody, 0666 in octal; the private mode below is 0600.
constexpr auto kOpenFile = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
constexpr auto kPrivateFile = fs::perms::owner_read | fs::perms::owner_write;

// Does not follow a link, so a link found where a file or folder is expected shows its own mode
// and not its target's.
fs::perms ModeOf(const fs::path& path) {
    return fs::symlink_status(path).permissions();
}

// A missing file and an empty one both come out as an empty string, so a test that must tell them
// apart checks for existence too.
std::string Contents(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file).rdbuf();
    return contents.str();
}

/// A file that holds `contents`, with exactly the mode `mode`.
void Put(const fs::path& file, fs::perms mode, const std::string& contents = "") {
    // The stream is a temporary and closes with this statement. The mode is set explicitly
    // afterwards, so the process's umask has no say in it.
    std::ofstream(file) << contents;
    fs::permissions(file, mode);
}

TEST(DataFolderTest, AProfileNameCannotLeaveTheDataFolder) {
    // Besides climbing out by dots and slashes, a backslash and a control character are refused.
    // Spaces and letters outside ASCII, as in the accepted name below, are fine.
    for (const char* name : {"", ".", "..", "../other", "/etc", "a/../../b", "a\\b", "line\nbreak"}) {
        EXPECT_THROW(ProfileFolder("/data", name), std::runtime_error) << name;
    }
    EXPECT_EQ(ProfileFolder("/data", "Zoë 2"), "/data/profiles/Zoë 2");
}

TEST(DataFolderTest, KeepingTheDataFolderPrivateClosesAllOfTheGamesAndNothingALinkLeadsTo) {
    const OpenUmask open;
    const TemporaryFolder temp;
    const fs::path data = temp.Path() / "data";
    const fs::path elsewhere = temp.Path() / "elsewhere";
    // Covers the database with its side file and a copy set aside, a second tree of profiles under
    // "board", and the files at the top, including a half-written one.
    const fs::path game[] = {data / "profiles/one/save.db",
                             data / "profiles/one/save.db-wal",
                             data / "profiles/two/save.db.unreadable-1",
                             data / "board/profiles/one/save.db",
                             data / "machine-id",
                             data / "settings.json",
                             data / "replay.gif",
                             data / ".replay.gif.part"};
    for (const fs::path& file : game) {
        fs::create_directories(file.parent_path());
        Put(file, kOpenFile);
    }
    fs::create_directories(data / "other/inner");
    fs::create_directories(elsewhere / "folder");
    Put(elsewhere / "file", kOpenFile, "not the game's");
    Put(elsewhere / "folder/file", kOpenFile);
    // Links stand where a game's file or folder could be: two to a file, two to a folder and one
    // to nothing. Following any of them would change modes outside the data folder or fail on the
    // missing target.
    const fs::path links[] = {data / "linked.db", data / "profiles/one/save.db-journal", data / "profiles/linked",
                              data / "board/profiles/one/linked", data / "profiles/one/dangling"};
    fs::create_symlink(elsewhere / "file", links[0]);
    fs::create_symlink(elsewhere / "file", links[1]);
    fs::create_symlink(elsewhere / "folder", links[2]);
    fs::create_symlink(elsewhere / "folder", links[3]);
    fs::create_symlink(elsewhere / "missing", links[4]);
    // Opens the folders last, once everything is in place. is_directory follows links, hence the
    // second condition that leaves the links themselves out.
    for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
        if (entry.is_directory() && !entry.is_symlink()) fs::permissions(entry.path(), fs::perms::all);
    }

    // "board" names a subfolder with profiles of its own, which is treated like the data folder
    // itself.
    KeepDataFolderPrivate(data, {"board"});
    for (const fs::path& file : game) EXPECT_EQ(ModeOf(file), kPrivateFile) << file;
    for (const fs::path& folder :
         {data, data / "profiles", data / "profiles/one", data / "profiles/two", data / "board",
          data / "board/profiles", data / "board/profiles/one", data / "other"}) {
        EXPECT_EQ(ModeOf(folder), fs::perms::owner_all) << folder;
    }
    // A folder that is none of the game's is closed to others, which keeps what it holds from them too.
    EXPECT_EQ(ModeOf(data / "other/inner"), fs::perms::all);

    for (const fs::path& link : links) EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(ModeOf(elsewhere / "file"), kOpenFile);
    EXPECT_EQ(ModeOf(elsewhere / "folder"), fs::perms::all);
    EXPECT_EQ(ModeOf(elsewhere / "folder/file"), kOpenFile);
    EXPECT_EQ(Contents(elsewhere / "file"), "not the game's");

    // The same for one file or folder, named directly.
    Put(data / "machine-id", kOpenFile);
    KeepPrivate(data / "machine-id");
    KeepPrivate(links[0]);
    KeepPrivate(links[2]);
    // A path that does not exist is no error: the call must simply return.
    KeepPrivate(data / "missing");
    EXPECT_EQ(ModeOf(data / "machine-id"), kPrivateFile);
    EXPECT_EQ(ModeOf(elsewhere / "file"), kOpenFile);
    EXPECT_EQ(ModeOf(elsewhere / "folder"), fs::perms::all);
}

TEST(DataFolderTest, NewFilesAreTheOwnersAloneFromTheStartAndReplaceALinkRatherThanWriteThroughIt) {
    const OpenUmask open;
    const TemporaryFolder data;
    const fs::path file = data.Path() / "machine-id";
    const fs::path part = data.Path() / ".machine-id.part";

    const int descriptor = CreatePrivateFile(data.Path() / "new");
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    EXPECT_EQ(ModeOf(data.Path() / "new"), kPrivateFile);
    // Creation is exclusive: a name already in use gives -1 with EEXIST, and the existing file is
    // not opened.
    EXPECT_EQ(CreatePrivateFile(data.Path() / "new"), -1);
    EXPECT_EQ(errno, EEXIST);

    // Left over from a launch that stopped halfway, and open to others.
    Put(part, kOpenFile, "half");
    // The text goes into the part file first, which then takes the final name. The stale part has
    // to be replaced, not reused, or its open mode and old text could end up in the result.
    WritePrivateFile(file, "first\n");
    EXPECT_EQ(Contents(file), "first\n");
    EXPECT_EQ(ModeOf(file), kPrivateFile);
    EXPECT_FALSE(fs::exists(part));

    const fs::path outside = data.Path() / "outside";
    Put(outside, kOpenFile, "kept");
    fs::remove(file);
    fs::create_symlink(outside, file);
    EXPECT_EQ(CreatePrivateFile(file), -1) << "a link takes the name";
    // Putting the new file in place replaces the directory entry, that is the link itself, so its
    // target keeps both text and mode.
    WritePrivateFile(file, "second\n");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Contents(file), "second\n");
    EXPECT_EQ(ModeOf(file), kPrivateFile);
    EXPECT_EQ(Contents(outside), "kept");
    EXPECT_EQ(ModeOf(outside), kOpenFile);

    // A name that a folder holds, and a folder that is not there.
    fs::create_directory(data.Path() / "taken");
    // The first fails at the final step, as a file cannot replace a folder, and the second at the
    // start, as the part file has nowhere to go. Either way the caller gets an exception and no
    // part file stays.
    for (const fs::path& unwritable : {data.Path() / "taken", data.Path() / "missing/file"}) {
        EXPECT_THROW(WritePrivateFile(unwritable, "lost"), std::runtime_error) << unwritable;
    }
    EXPECT_TRUE(fs::is_directory(data.Path() / "taken"));
    EXPECT_FALSE(fs::exists(data.Path() / ".taken.part"));
    {
        // Limited to this block, so that the checks after it read the disk under normal
        // conditions.
        const FullDisk full;
        EXPECT_THROW(WritePrivateFile(file, "third\n"), std::runtime_error);
    }
    EXPECT_EQ(Contents(file), "second\n") << "a failed write keeps what was there";
    EXPECT_FALSE(fs::exists(part));
}

TEST(SettingsTest, TheFileIsOptionalAndGarbageInItIsIgnored) {
    const TemporaryFolder data;
    // No file exists yet, so the caller's fallback is what comes back.
    EXPECT_EQ(Settings(data.Path()).Text(Settings::kSupportEmail, "fallback"), "fallback");
    const auto settingsFrom = [&](const std::string& content) {
        // The stream closes at the end of the statement, so the text is on disk before Settings
        // reads it.
        std::ofstream(data.Path() / "settings.json") << content;
        return Settings(data.Path());
    };

    // One key is nested and the other written with a dot; both spellings reach the same kind of
    // setting. The number 1234 is handed out as text.
    const auto settings = settingsFrom(R"({"backend": {"titleId": 1234}, "links.supportEmail": "help@example.org"})");
    EXPECT_EQ(settings.Text(Settings::kBackendTitleId), "1234");
    EXPECT_EQ(settings.Text(Settings::kSupportEmail), "help@example.org");

    // Some of these are not JSON at all, while others parse but have the wrong shape, such as a
    // list where text belongs. The last nests 100,000 deep, which must not exhaust the stack.
    for (const std::string& garbage :
         std::vector<std::string>{"", "{", "[1]", "\xff\xfe", R"({"links": {"supportEmail": [1]}})",
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_EQ(settingsFrom(garbage).Text(Settings::kSupportEmail), "") << garbage.substr(0, 40);
    }
}

}  // namespace
}  // namespace dunkora
