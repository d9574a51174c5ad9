#include "core/StatusFiles.h"

#include "core/ClientPaths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(StatusFiles, TellWhereThePlayerIsInOneLineEach) {
    const test::TempFolder folder;
    setenv("LOCALAPPDATA", (folder / "Local").c_str(), 1);
    const auto server = folder / "RoamingState/Velmor/server.txt";
    const auto name = folder / "RoamingState/Velmor/name.txt";

    prepareStatusFiles();
    writeStatusFiles("no folder yet", "no folder yet");
    ClientPaths::ensureDirectories();
    EXPECT_FALSE(std::filesystem::exists(server));

    writeStatusFiles("play.example.net\r\nforged", "A long enough name");
    EXPECT_EQ(test::readFile(server), "play.example.net  forged\n");
    EXPECT_EQ(test::readFile(name), "A long enough name\n");

    std::filesystem::remove(server);
    std::filesystem::create_directory(server);
    clearStatusFiles();
    EXPECT_TRUE(std::filesystem::is_directory(server));
    EXPECT_EQ(test::readFile(name), "null\n");
}

} // namespace
} // namespace velmor
