#include "core/ClientPaths.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

namespace fs = std::filesystem;

TEST(ClientPaths, TheRootIsRelativeUntilItIsFoundAndThenKept) {
    unsetenv("LOCALAPPDATA");
    EXPECT_EQ(ClientPaths::roamingState(), "");
    EXPECT_EQ(ClientPaths::crosshair(), "Velmor/Images/Crosshair");

    // Relative, unclean, and not there at all.
    setenv("LOCALAPPDATA", "missing/./package//Local/", 1);
    EXPECT_EQ(ClientPaths::roamingState().string(), fs::current_path().string() + "/missing/package/RoamingState/");

    setenv("LOCALAPPDATA", "/another", 1);
    EXPECT_EQ(ClientPaths::root().string(), fs::current_path().string() + "/missing/package/RoamingState/Velmor/");
}

TEST(ClientPaths, FoldersAreMadeWithTheirParentsOrTheFailureIsNamed) {
    const test::TempFolder folder;
    setenv("LOCALAPPDATA", (folder / "package/Local").c_str(), 1);
    ClientPaths::ensureDirectories();
    ClientPaths::ensureDirectories();
    for (const char* made : {"Skins", "Configs", "Audio", "Screenshots"}) {
        EXPECT_TRUE(fs::is_directory(folder / "package/RoamingState/Velmor" / made)) << made;
    }

    fs::remove(ClientPaths::audio());
    test::writeFile(ClientPaths::audio(), "a file in its place");
    fs::remove(ClientPaths::screenshots());
    try {
        ClientPaths::ensureDirectories();
        FAIL() << "a file is no folder";
    } catch (const fs::filesystem_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("create_directory"));
        EXPECT_EQ(error.path1(), ClientPaths::audio());
    }
    EXPECT_FALSE(fs::exists(ClientPaths::screenshots()));
}

} // namespace
} // namespace velmor
