/*
 * Tests what a failed launch from the desktop tells the user. Launch calls RunOnDesktop in this
 * process, with standard error captured and a box that just records its text, and returns the
 * outcome as a Told. The launches fail because a file lies where a folder is needed, because
 * another holder has locked the profile's folder, or because an argument is wrong. The first two
 * must be told in both places, the last on standard error alone.
 */
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/Desktop.h"
#include "driver/TemporaryFolder.h"
#include "platform/text/Strings.h"

namespace dunkora {
namespace {

/// What a failed launch tells the user, on standard error and in the box.
struct Told {
    int status = 0;
    // Everything written to standard error, which is more than one line when the box fails as
    // well.
    std::string line;
    std::vector<std::pair<std::string, std::string>> boxes;
};

/// Launches the program as from the desktop, with a window of the offscreen driver so that no display is needed. The
/// box answers `boxFailure` as the reason it could not be shown.
Told Launch(App app, std::vector<std::string> arguments, const std::string& boxFailure = {}) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied right away, since the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string kept = driver ? driver : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    arguments.insert(arguments.begin(), app == App::Zindle ? "zindle" : "dunkora");
    // These pointers lead into the strings of `arguments`, so the vector must not change from here
    // on; the program's name has to be inserted before.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());

    Told told;
    testing::internal::CaptureStderr();
    told.status = RunOnDesktop(app, static_cast<int>(argv.size()), argv.data(),
                               [&](const std::string& title, const std::string& message) {
                                   told.boxes.emplace_back(title, message);
                                   return boxFailure;
                               });
    told.line = testing::internal::GetCapturedStderr();
    // Restores the environment for the tests that follow. A variable that was not set before is
    // removed again, not left behind empty.
    if (driver)
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    return told;
}

/// Holds a profile's folder as a running copy of the game would.
class HeldFolder {
public:
    explicit HeldFolder(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The lock belongs to the open descriptor and so lasts as long as this object. With
        // LOCK_NB a folder that is already held fails the expectation instead of blocking the
        // test.
        EXPECT_EQ(flock(descriptor_, LOCK_EX | LOCK_NB), 0);
    }
    // A copy would close the same descriptor a second time, and the first close would already let
    // go of the lock.
    HeldFolder(const HeldFolder&) = delete;
    ~HeldFolder() { close(descriptor_); }

private:
    int descriptor_ = -1;
};

TEST(DesktopTest, ALaunchThatFailsSaysWhyOnStandardErrorAndInABox) {
    const TemporaryFolder work;
    // No folder can be made below a plain file, whatever rights the user running the test has.
    std::ofstream(work.Path() / "file") << "in the way";
    const std::string unwritable = (work.Path() / "file" / "data").string();
    // The two programs keep their profiles in different places, so each needs a lock of its own to
    // run into.
    const HeldFolder dunkoraSave(work.Path() / "held" / "profiles" / "player");
    const HeldFolder zindleSave(work.Path() / "held" / "zindle" / "profiles" / "player");

    const struct {
        App app;
        std::vector<std::string> arguments;
        /// Shows that the launch failed where it was meant to, and not for want of a display, say.
        std::string named;
    } cases[] = {
        {App::Dunkora, {"--data-dir", unwritable}, unwritable},
        {App::Zindle, {"--data-dir", unwritable}, unwritable},
        {App::Dunkora, {"--data-dir", (work.Path() / "held").string(), "--profile", "player"}, "player"},
        {App::Zindle, {"--data-dir", (work.Path() / "held").string(), "--profile", "player"}, "player"},
    };
    for (const auto& [app, arguments, named] : cases) {
        const std::string name = app == App::Zindle ? "zindle" : "dunkora";
        SCOPED_TRACE(name + " " + arguments.back());
        const Told told = Launch(app, arguments);
        EXPECT_EQ(told.status, kExitFailure);
        ASSERT_TRUE(told.line.starts_with(name + ": ") && told.line.ends_with('\n')) << told.line;
        EXPECT_EQ(std::ranges::count(told.line, '\n'), 1) << told.line;
        EXPECT_NE(told.line.find(named), std::string::npos) << told.line;

        ASSERT_EQ(told.boxes.size(), 1u);
        const auto& [title, message] = told.boxes.front();
        EXPECT_EQ(title, app == App::Zindle ? "Zindle" : "Dunkora");
        // Cuts the name and ": " off the front and the newline off the end. For "zindle" the text
        // starts at 6 + 2 = 8, and its length is the line's less 6 + 3 = 9.
        std::string said = told.line.substr(name.size() + 2, told.line.size() - name.size() - 3);
        // The box starts with a capital where the line does not. The cast is needed because
        // std::toupper is undefined for negative values other than EOF.
        said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
        EXPECT_EQ(message, said);
    }
}

TEST(DesktopTest, ABoxThatCannotBeShownSaysWhyBelowTheLaunchsLine) {
    const TemporaryFolder work;
    std::ofstream(work.Path() / "file") << "in the way";
    const Told told = Launch(App::Dunkora, {"--data-dir", (work.Path() / "file" / "data").string()}, "X11 is gone");
    EXPECT_EQ(told.status, kExitFailure);
    const std::vector<std::string> lines = Split(told.line, '\n');
    // Two lines that both end in a newline split into three parts, the last of them empty.
    ASSERT_EQ(lines.size(), 3u) << told.line;
    EXPECT_THAT(lines[0], testing::HasSubstr("cannot create the folder"));
    EXPECT_THAT(lines[1], testing::AllOf(testing::StartsWith("dunkora: "), testing::EndsWith(": X11 is gone")));
    EXPECT_EQ(lines[2], "");
}

TEST(DesktopTest, BadUsageIsToldOnStandardErrorAlone) {
    const Told told = Launch(App::Dunkora, {"--size", "12"});
    EXPECT_EQ(told.status, kExitBadUsage);
    EXPECT_TRUE(told.boxes.empty());
}

}  // namespace
}  // namespace dunkora
