/*
 * Tests that launching either program closes the data folder to group and others.
 * LeaveEverythingOpen builds a folder with both programs' saves, loose files and links that lead
 * outside, and opens all of it to everybody. One program is then launched and the folder is walked
 * again. What the links lead to must keep its permissions, and the machine id must keep its value.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"
#include "support/Shortages.h"

namespace dunkora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMachineId = "0123456789ABCDEF0123456789ABCDEF";
constexpr auto kOpenFile = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;

// The driver lives no longer than this call, so the game does not stay open while the test changes
// or checks the files.
void OpenTheGame(App app, const fs::path& data) {
    Driver driver({.app = app, .dataDir = data});
    driver.Open();
}

/// What an older version left: both programs' saves and the rest of the data folder, all open to others, beside links
/// to what is not the game's.
void LeaveEverythingOpen(const fs::path& data, const fs::path& elsewhere) {
    OpenTheGame(App::Dunkora, data);
    OpenTheGame(App::Zindle, data);
    // Made only on a machine without an id of its own.
    std::ofstream(data / "machine-id") << kMachineId << '\n';
    std::ofstream(data / "settings.json") << "{}";
    std::ofstream(data / "Dunkora_2026_12_29_101502.gif") << "GIF89a";
    std::ofstream(data / ".Dunkora_2026_12_29_101503.gif.part") << "GIF";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "file") << "not the game's";
    fs::create_symlink(elsewhere / "file", data / "profiles/default/linked");
    fs::create_symlink(elsewhere, data / "zindle/profiles/linked");
    // Starts at the parent, so that `elsewhere`, which lies beside the data folder, is opened up
    // too.
    for (const auto& entry : fs::recursive_directory_iterator(data.parent_path())) {
        // Setting permissions through a link would change its target, so links are passed over.
        if (!entry.is_symlink()) fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : kOpenFile);
    }
}

TEST(PrivateDataTest, EitherProgramClosesTheWholeDataFolderToOthersAtItsLaunch) {
    const OpenUmask open;
    for (const App app : {App::Dunkora, App::Zindle}) {
        SCOPED_TRACE(app == App::Zindle ? "zindle" : "dunkora");
        // A new folder for each program, or the second would find what the first had already
        // closed.
        const TemporaryFolder temp;
        const fs::path data = temp.Path() / "data";
        LeaveEverythingOpen(data, temp.Path() / "elsewhere");
        // Without this save the walk below could pass without having looked at a Zindle profile.
        ASSERT_TRUE(fs::exists(data / "zindle/profiles/default/save.db"));

        OpenTheGame(app, data);
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            // The status of a link is that of its target, which is meant to stay open.
            if (entry.is_symlink()) continue;
            const auto others = entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all);
            EXPECT_EQ(others, fs::perms::none) << entry.path();
        }
        // The same permissions that LeaveEverythingOpen gave, so a launch that followed one of the
        // links would show up here.
        EXPECT_EQ(fs::status(temp.Path() / "elsewhere").permissions(), fs::perms::all);
        EXPECT_EQ(fs::status(temp.Path() / "elsewhere/file").permissions(), kOpenFile);
        std::string id;
        std::ifstream(data / "machine-id") >> id;
        EXPECT_EQ(id, kMachineId);
    }
}

}  // namespace
}  // namespace dunkora
