#include <fstream>

#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace dunkora {
namespace {

TEST(DataFolderTest, AProfileNameCannotLeaveTheDataFolder) {
    for (const char* name : {"", ".", "..", "../other", "/etc", "a/../../b", "a\\b", "line\nbreak"}) {
        EXPECT_THROW(ProfileFolder("/data", name), std::runtime_error) << name;
    }
    EXPECT_EQ(ProfileFolder("/data", "Zoë 2"), "/data/profiles/Zoë 2");
}

TEST(SettingsTest, TheFileIsOptionalAndGarbageInItIsIgnored) {
    const TemporaryFolder data;
    EXPECT_EQ(Settings(data.Path()).Text(Settings::kSupportEmail, "fallback"), "fallback");
    const auto settingsFrom = [&](const std::string& content) {
        std::ofstream(data.Path() / "settings.json") << content;
        return Settings(data.Path());
    };

    const auto settings = settingsFrom(R"({"backend": {"titleId": 1234}, "links.supportEmail": "help@example.org"})");
    EXPECT_EQ(settings.Text(Settings::kBackendTitleId), "1234");
    EXPECT_EQ(settings.Text(Settings::kSupportEmail), "help@example.org");

    for (const std::string& garbage :
         std::vector<std::string>{"", "{", "[1]", "\xff\xfe", R"({"links": {"supportEmail": [1]}})",
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_EQ(settingsFrom(garbage).Text(Settings::kSupportEmail), "") << garbage.substr(0, 40);
    }
}

}  // namespace
}  // namespace dunkora
