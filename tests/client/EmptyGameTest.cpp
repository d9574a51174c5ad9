#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace velmor::test {
namespace {

class EmptyGameTest : public testing::Test {
protected:
    EmptyGameTest() { std::filesystem::create_directory(folder_ / "LocalState"); }

    /// What the process answers when it parts from the client in this `way`, after that line of its log.
    int play(const std::string& line, const std::string& way, const std::string& server = "") {
        std::filesystem::remove_all(root());
        const std::string command = "LOCALAPPDATA='" + (folder_ / "LocalState").string() +
                                    "' '" EMPTY_GAME_PROGRAM "' '" VELMOR_LIBRARY "' '" +
                                    (root() / "logs.txt").string() + "' '" + line + "' " + way + ' ' + server;
        return std::system(command.c_str());
    }

    [[nodiscard]] std::filesystem::path root() const { return folder_ / "RoamingState" / "Velmor"; }

private:
    TempFolder folder_;
};

TEST_F(EmptyGameTest, WhereNothingIsFoundTheClientWaitsUntilItMayGo) {
    for (const char* line : {"", "Velmor is starting", "Waiting for the game: its root can"}) {
        for (const char* way : {"eject", "close", "exit"}) {
            EXPECT_EQ(play(line, way), 0) << way << " after \"" << line << '"';
        }
    }
    EXPECT_FALSE(std::filesystem::exists(root() / "Configs" / "default.conf"));
}

TEST_F(EmptyGameTest, TheClientGoesWithoutWaitingForALookUp) {
    for (const char* way : {"eject", "close", "exit"}) {
        EXPECT_EQ(play("", way, "http://unanswered.test"), 0) << way;
    }
}

} // namespace
} // namespace velmor::test
