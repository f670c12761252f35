#include <csignal>
#include <fstream>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "driver/TemporaryFolder.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Preferences.h"

namespace dunkora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can be written to.
class FullDisk {
public:
    FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        const rlimit none{0, previousLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previousLimit_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    void (*previousHandler_)(int);
    rlimit previousLimit_{};
};

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder temp;
    fs::path folder = temp.Path() / "profile";
    fs::path save = folder / "save.db";
};

TEST_F(PreferencesTest, EveryKindOfValueReachesTheNextLaunch) {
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
    EXPECT_EQ(prefs.GetString("EMPTY", "absent"), "");
    EXPECT_THAT(prefs.GetIntArray("LIST"), ElementsAre(3, -1, 0));
    EXPECT_TRUE(prefs.HasKey("NO_ITEMS"));
    EXPECT_FALSE(prefs.HasKey("GONE"));
    EXPECT_EQ(prefs.GetInt("DIGITS"), 0) << "a value of another kind reads as absent";
    EXPECT_EQ(prefs.GetString("LOW"), "");
    EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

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
        std::_Exit(0);
    };
    EXPECT_EXIT(crashMidFrame(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Preferences(folder).GetInt("CASH"), 100);
}

TEST_F(PreferencesTest, UnreadableSavesAreMovedAsideAndNeverOverwritten) {
    Preferences(folder).SetString("FILLER", std::string(20'000, 'x'));
    const std::string whole = *ReadFile(save);
    std::map<fs::path, std::string> kept;
    for (const std::string& damaged : {std::string("not a database at all"), whole.substr(0, whole.size() / 2)}) {
        std::ofstream(save, std::ios::binary) << damaged;
        Preferences prefs(folder);
        ASSERT_TRUE(prefs.UnreadableSave());
        EXPECT_FALSE(prefs.HasKey("FILLER"));
        kept[*prefs.UnreadableSave()] = damaged;
        prefs.SetInt("CASH", 5);
    }
    EXPECT_EQ(kept.size(), 2u);
    for (const auto& [file, content] : kept) EXPECT_EQ(ReadFile(file), content);

    const Preferences prefs(folder);
    EXPECT_FALSE(prefs.UnreadableSave());
    EXPECT_EQ(prefs.GetInt("CASH"), 5);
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
        prefs.SetInt("CASH", 40);
    }
    EXPECT_EQ(cashOnFullDisk, 100);
    EXPECT_EQ(Preferences(folder).GetInt("CASH"), 100);
}

TEST_F(PreferencesTest, ASecondCopyOnTheSameProfileIsRefused) {
    const Preferences first(folder);
    EXPECT_THAT([&] { Preferences second(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("already open")));
    EXPECT_NO_THROW(Preferences(temp.Path() / "another"));
}

}  // namespace
}  // namespace dunkora
