/*
 * Looks functions up by name in a shared library and checks that a failed lookup gives null and a
 * Problem() naming the function or library at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/SharedLibrary.h"

namespace dunkora {
namespace {

using testing::HasSubstr;

TEST(SharedLibraryTest, FindsFunctionsAndNamesWhatIsMissing) {
    SharedLibrary zlib("libz.so.1");
    const char* (*versionText)() = zlib.Find("zlibVersion");
    ASSERT_TRUE(zlib.IsLoaded()) << zlib.Problem();
    EXPECT_THAT(versionText(), HasSubstr("1."));

    void (*absent)() = zlib.Find("noSuchFunction");
    EXPECT_EQ(absent, nullptr);
    // One failed lookup turns IsLoaded() false for the whole library, even though zlibVersion was
    // found before it.
    EXPECT_FALSE(zlib.IsLoaded());
    EXPECT_THAT(zlib.Problem(), HasSubstr("noSuchFunction"));

    SharedLibrary missing("libdunkora-missing.so.1");
    versionText = missing.Find("zlibVersion");
    EXPECT_EQ(versionText, nullptr);
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_THAT(missing.Problem(), HasSubstr("libdunkora-missing.so.1"));
}

}  // namespace
}  // namespace dunkora
