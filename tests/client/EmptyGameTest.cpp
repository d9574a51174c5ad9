#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace velmor::test {
namespace {

TEST(EmptyGameTest, WhereNothingIsFoundTheClientComesDoesNothingAndGoes) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "LocalState");
    const std::filesystem::path log = folder / "RoamingState" / "Velmor" / "logs.txt";
    const std::string command = "LOCALAPPDATA='" + (folder / "LocalState").string() +
                                "' '" EMPTY_GAME_PROGRAM "' '" VELMOR_LIBRARY "' '" + log.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "RoamingState" / "Velmor" / "Configs" / "default.conf"));
}

} // namespace
} // namespace velmor::test
