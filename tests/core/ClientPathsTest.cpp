#include "core/ClientPaths.h"

#include <filesystem>
#include <gtest/gtest.h>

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

} // namespace
} // namespace velmor
